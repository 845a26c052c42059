// durable_copy IN OUT: what any careful program does to save a file, for the benchmarks
// to weigh korvane-cli against: copy it beside the target, flush it, rename it over the
// target, flush the folder.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const std::string out = argv[2], tmp = out + ".copying";
    const std::string dir =
        out.find('/') == std::string::npos ? "." : out.substr(0, out.rfind('/'));
    const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    const int to = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (in < 0 || to < 0)
        return 2;
    char buf[65536];
    for (ssize_t n; (n = ::read(in, buf, sizeof buf)) > 0;)
        if (::write(to, buf, static_cast<size_t>(n)) != n)
            return 2;
    if (::fsync(to) != 0 || ::close(to) != 0 || ::rename(tmp.c_str(), out.c_str()) != 0)
        return 2;
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0)
        return 2;
    ::close(folder);
    ::close(in);
    return 0;
}
