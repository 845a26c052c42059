#pragma once
// The user's settings: one TPreferences owned by the main window, read by every
// window when it needs a value. Where they live is decided in openDefaultSettings()
// alone: on Linux ~/.config/Korvane/Korvane.conf (organisation and application
// "Korvane"), on Windows the registry key HKEY_CURRENT_USER\Software\Korvane.
#include <QString>
#include <memory>

class QSettings;

namespace korvane::ui {

struct TPreferences {
    QString tieDirectory;
    QString resourceDirectory;
    QString missionDirectory;
    bool showFGNames = true;
    bool showFGTypes = false;
    bool stopOnStopPoints = false;
    bool messageShortIDs = true;
    bool checkMissionAtSave = true;

    bool operator==(const TPreferences&) const = default;
};

// Where the settings live on Windows (the native format there).
inline constexpr const char* kRegistryKey = "HKEY_CURRENT_USER\\Software\\Korvane";

namespace pref_names {
inline constexpr const char* TIEDirectory = "Default TIE Directory";
inline constexpr const char* ResourceDirectory = "TIE Resource Directory";
inline constexpr const char* MissionDirectory = "TIE Mission Directory";
inline constexpr const char* ShowFGNames = "Show FG Names in Breifing";
inline constexpr const char* ShowFGTypes = "Show FG Types in Breifing";
inline constexpr const char* StopOnStopPoints = "Stop Breifing Playback On Stop Points";
inline constexpr const char* MessageShortIDs = "Default to Message Short IDs";
inline constexpr const char* CheckMission = "Check Mission for Errors at Save";
} // namespace pref_names

// A folder as the user wrote it with a leading "~" ("~", "~/tie") in the user's home
// folder, as a shell reads it; any other text as it is.
QString expandHome(const QString& folder);

// A stored flag: a decimal integer, or hexadecimal after "0x"/"0X"; any non-zero
// integer is on; text that is no integer gives the default.
bool parseFlag(const QString& text, bool defaultValue);

// Copies every value of older settings (a file) into current when current holds none
// yet, then deletes the old file, so preferences kept before a move of the settings are
// read once and a later Delete Preferences stays done. Returns whether it copied.
bool adoptOldSettings(const QSettings& old, QSettings& current);

// Reads and writes the eight values. The settings stay open for the store's life.
class PreferencesStore {
public:
    // The user's own settings (see the top of this file); on Linux the values an older
    // Korvane kept in ~/.config/Korvane.conf are adopted on first use.
    PreferencesStore();
    // Any settings object (tests use an ini file of their own).
    explicit PreferencesStore(std::unique_ptr<QSettings> settings);
    ~PreferencesStore();

    // Absent values take their defaults; the folders have "~" expanded (expandHome). A
    // value that is no string throws
    // korvane::Error "Invalid data type for '<name>'".
    TPreferences load() const;
    // Writes all eight values; a failed write throws "Failed to set data for '<name>'".
    void save(const TPreferences& prefs);
    // Deletes every value of the program; a registry key goes with its values.
    void remove();
    // From remove() until the user has the program record something again (save(), or
    // used() for what else is kept here, such as Recent Files): what the program would
    // write on its own, the window's size at exit, is not written, so a deletion stays done.
    bool removed() const { return removed_; }
    void used() { removed_ = false; }

    QSettings& settings() { return *settings_; }

private:
    std::unique_ptr<QSettings> settings_;
    bool removed_ = false;
};

} // namespace korvane::ui
