// A stand-in for the game in the tests of Test in Game: records the bytes it finds at
// the mission's place (and its own process id), then exits, fails, changes the file or
// hangs until killed.
//   stand_in_game exit|fail|change|hang RECORD MISSION [STATUS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: stand_in_game exit|fail|change|hang RECORD MISSION [STATUS]\n");
        return 64;
    }
    const std::string mode = argv[1], record = argv[2], mission = argv[3];
    std::ifstream in(mission, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    {
        // Written beside, then renamed, so a test never reads half a record.
        std::ofstream out(record + ".part", std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream pid(record + ".pid");
        pid << getpid() << "\n";
    }
    std::remove(record.c_str());
    std::rename((record + ".part").c_str(), record.c_str());
    if (mode == "fail")
        return 3;
    if (mode == "change") {
        std::ofstream out(mission, std::ios::binary | std::ios::trunc);
        out << "the game wrote here";
        return 0;
    }
    if (mode == "hang")
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    return argc > 4 ? std::atoi(argv[4]) : 0;
}
