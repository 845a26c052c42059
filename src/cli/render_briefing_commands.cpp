// render-briefing: the picture of the Briefing tab at one time, drawn by the editor's
// own painter, saved as a PNG.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/helper_commands.h"
#include "cli/render_gui_app.h"
#include "korvane/briefing/canvas_edit.h"
#include "korvane/briefing/texts.h"
#include "korvane/core/error.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"
#include "render/briefing_painter.h"

namespace korvane::cli {
namespace {

constexpr int kMaxSide = 16384;

// A whole decimal number, or nullopt for anything else.
std::optional<long long> wholeNumber(std::string_view s) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars takes a minus sign but no plus sign or leading space. "12x" stops before the end
    // and a number too large for long long sets ec, so both give nullopt.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty())
        return std::nullopt;
    return v;
}

// Ticks ("726") or minutes:seconds.hundredths as the time display shows them ("1:00.50").
int parseTime(const std::string& s) {
    if (const auto ticks = wholeNumber(s)) {
        // Tested while still a long long, so a huge number cannot wrap into the range in the cast
        // to int.
        if (*ticks < 0 || *ticks > 32767)
            throw RangeError();
        return static_cast<int>(*ticks);
    }
    const auto colon = s.find(':');
    // The dot is sought only from the colon on, so "1.5:30" is refused and dot - colon - 1 below
    // cannot underflow. "1:00.50" splits into "1", "00" and "50".
    const auto dot = s.find('.', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || dot == std::string::npos)
        throw Error("'" + s + "' is not a time (ticks, or minutes:seconds.hundredths)");
    const auto m = wholeNumber(std::string_view(s).substr(0, colon));
    const auto sec = wholeNumber(std::string_view(s).substr(colon + 1, dot - colon - 1));
    // Two digits after the dot, so "1.5" cannot silently mean five hundredths.
    const auto hundredths = std::string_view(s).substr(dot + 1);
    const auto h = wholeNumber(hundredths);
    // Two characters need not be two digits: "-5" passes the size test and parses as minus five,
    // hence the sign test on the hundredths.
    if (!m || !sec || !h || hundredths.size() != 2 || *m < 0 || *sec < 0 || *sec > 59 || *h < 0)
        throw Error("'" + s + "' is not a time (ticks, or minutes:seconds.hundredths)");
    return briefingLengthFromParts(*m, *sec, *h);
}

QSize parseSize(const std::string& s) {
    // Splits at the first x: "640x480" gives 640 and 480, while "640x480x2" leaves "480x2" for the
    // height, which is no whole number.
    const auto x = s.find('x');
    const auto w =
        x == std::string::npos ? std::nullopt : wholeNumber(std::string_view(s).substr(0, x));
    const auto h =
        x == std::string::npos ? std::nullopt : wholeNumber(std::string_view(s).substr(x + 1));
    if (!w || !h)
        throw Error("'" + s + "' is not a size WIDTHxHEIGHT");
    if (*w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide)
        throw Error("--size takes 1 to " + std::to_string(kMaxSide) + " pixels on each side");
    return QSize(static_cast<int>(*w), static_cast<int>(*h));
}

int runRenderBriefing(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    QSize size(640, 480);
    bool names = false;
    bool types = false;
    bool noLabels = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--size") {
            if (i + 1 >= args.size())
                return usageError("render-briefing", err);
            // Steps i past the value, so the loop does not take it for a positional; a repeated
            // --size replaces the earlier one.
            size = parseSize(args[++i]);
        } else if (a == "--names") {
            names = true;
        } else if (a == "--types") {
            types = true;
        } else if (a == "--no-labels") {
            noLabels = true;
        } else if (a.size() > 1 && a[0] == '-' && !wholeNumber(a)) {
            // A lone "-" and negative numbers do not come here but count as positionals, so a time
            // of "-5" gets parseTime's range error instead of the usage text.
            return usageError("render-briefing", err);
        } else {
            positional.push_back(a);
        }
    }
    // The positionals are mission, time and output, in that order; --no-labels contradicts the
    // other two label options.
    if (positional.size() != 3 || (noLabels && (names || types)))
        return usageError("render-briefing", err);
    refuseOutputOverInput(argPath(positional[2]), {argPath(positional[0])});
    // Parsed before the mission is loaded, so a malformed time ends the command without reading
    // the file.
    const int t = parseTime(positional[1]);
    // Without a choice, the labels a new installation's preferences give.
    render::BriefingDrawOptions options;
    // Any one label option replaces both defaults: --names alone gives names without types, and
    // --no-labels gives neither, since both flags are still false then.
    if (names || types || noLabels)
        options = {names, types};

    std::vector<std::string> warnings;
    const Mission mission = loadMission(argPath(positional[0]), &warnings);
    for (const auto& w : warnings)
        err << "warning: " << w << "\n";

    ensureGuiApplication();
    const QImage image = render::DrawBreifing(mission, t, size, options);
    // The PNG is encoded in memory first, so a failed encoding throws before the output file is
    // touched. The array is declared before the buffer that writes into it and so outlives it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw Error("The picture could not be encoded as PNG");
    writeFileAtomic(argPath(positional[2]),
                    std::span(reinterpret_cast<const std::uint8_t*>(png.constData()),
                              static_cast<std::size_t>(png.size())));
    // Worked out from t, not from the argument, so a time given in ticks is reported as clock time
    // too.
    const auto text = briefingTimeText(t);
    out << "Briefing at " << text.minutes << ":" << text.seconds << "." << text.hundredths << " ("
        << t << " ticks), " << size.width() << "x" << size.height() << ", written to "
        << escapeControls(positional[2]) << "\n";
    return 0;
}

CommandRegistrar reg{renderCommand("render-briefing", runRenderBriefing)};

} // namespace
} // namespace korvane::cli
