// render-map: the mission map picture, drawn by the same code as the map dialog.
#include <QBuffer>
#include <QByteArray>
#include <optional>

#include "cli/command.h"
#include "cli/helper_commands.h"
#include "cli/render_gui_app.h"
#include "korvane/core/file_io.h"
#include "korvane/maps/mission_map_model.h"
#include "korvane/mission/coordinates.h"
#include "korvane/mission/tie_file.h"
#include "render/mission_map_painter.h"

namespace korvane::cli {

namespace {

// The match is exact, including upper and lower case; -1 stands for no such axis, as real ones
// start at 0.
int axisFromText(const std::string& s) {
    for (int a = 0; a < maps::kAxisCount; ++a)
        if (s == maps::axisName(a))
            return a;
    return -1;
}

// Declared ahead because the registrar below needs its address before the definition.
int run(const Args& args, std::ostream& out, std::ostream& err);

const CommandRegistrar reg{renderCommand("render-map", run)};

int run(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    int axis = -1;
    // Optional, since 0 is a valid zoom and could not also mean "not given"; axis can use -1 for
    // that.
    std::optional<long long> zoom;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that is the last word has no value, fails this test and ends in the usage
        // error of the "--" branch. The word after an option is taken as its value whatever it
        // looks like, so "--axis --zoom" is refused as a bad axis.
        if ((a == "--axis" || a == "--zoom") && i + 1 < args.size()) {
            const std::string& value = args[++i];
            if (a == "--axis") {
                axis = axisFromText(value);
                if (axis < 0) {
                    err << "render-map: --axis takes X/Y, X/Z or Y/Z\n";
                    return usageError("render-map", err);
                }
            } else {
                zoom = parseWholeNumber(value);
                if (!zoom || *zoom < 0 || *zoom > maps::kMissionMapLimits.maxZoom) {
                    err << "render-map: --zoom takes a whole number from 0 to 99\n";
                    return usageError("render-map", err);
                }
            }
        } else if (a.starts_with("--")) {
            // Only two dashes mark an option here; a word such as "-a" counts as a file name.
            return usageError("render-map", err);
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2)
        return usageError("render-map", err);
    refuseOutputOverInput(argPath(files[1]), {argPath(files[0])});

    const Mission mission = loadMission(argPath(files[0]));
    // Both states are declared before the model that is opened with them, so they are destroyed
    // after it.
    maps::MapRunState runState;
    maps::MapSessionState session;
    maps::MissionMapModel model;
    model.open(mission.flightGroups, runState, session);
    // The choices go in after open and only when given; otherwise the opened model's own axis and
    // zoom stand.
    if (axis >= 0)
        model.view().setAxis(axis);
    if (zoom)
        model.view().setZoom(static_cast<int>(*zoom));

    ensureGuiApplication();
    const QImage image = render::PaintMap(model);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw Error("Could not encode the picture as PNG");
    writeFileAtomic(argPath(files[1]),
                    std::span(reinterpret_cast<const std::uint8_t*>(png.constData()),
                              static_cast<std::size_t>(png.size())));
    // Axis and zoom are read back from the model, so the line also tells the values used when no
    // option was given.
    out << escapeControls(files[1]) << ": " << maps::axisName(model.view().axis()) << ", zoom "
        << model.view().zoom() << ", " << image.width() << "x" << image.height() << "\n";
    return 0;
}

} // namespace

} // namespace korvane::cli
