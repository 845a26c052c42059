#include "ui/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "korvane/core/error.h"

namespace korvane::ui {

bool parseFlag(const QString& text, bool defaultValue) {
    bool ok = false;
    qlonglong value = 0;
    if (text.size() > 2 && (text.startsWith("0x") || text.startsWith("0X"))) {
        value = text.mid(2).toLongLong(&ok, 16);
        ok = ok && value >= 0 && value <= 0xFFFFFFFFLL;
    } else {
        value = text.toInt(&ok, 10);
    }
    return ok ? value != 0 : defaultValue;
}

namespace {

// The one place that decides where the settings live.
std::unique_ptr<QSettings> openDefaultSettings() {
#if defined(Q_OS_WIN)
    std::unique_ptr<QSettings> s;
    // By organisation alone Qt would file the values under Korvane\OrganizationDefaults;
    // they belong in the key itself.
    if (QSettings::defaultFormat() == QSettings::NativeFormat)
        s = std::make_unique<QSettings>(QString::fromLatin1(kRegistryKey), QSettings::NativeFormat);
    else
        s = std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                        "Korvane");
    // Only the user's own key counts; no machine-wide values leak in.
    s->setFallbacksEnabled(false);
#else
    // Organisation and application both: a folder of the program's own under ~/.config
    // (~/.config/Korvane/Korvane.conf), as desktop programs keep theirs.
    auto s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Korvane",
                                         "Korvane");
    // Only the user's own file counts: no machine-wide values, nor the old file below.
    s->setFallbacksEnabled(false);
    // The first builds of Korvane 2.0 named only the organisation: ~/.config/Korvane.conf.
    QSettings old(QSettings::NativeFormat, QSettings::UserScope, "Korvane");
    old.setFallbacksEnabled(false);
    adoptOldSettings(old, *s);
#endif
    return s;
}

// The library's errors carry UTF-8: showError reads them so.
Error settingsError(const char* english, const char* name = nullptr) {
    QString text = QCoreApplication::translate("korvane::ui::Preferences", english);
    if (name)
        text = text.arg(QString::fromUtf8(name));
    return Error(text.toUtf8().toStdString());
}

QString readText(const QSettings& s, const char* name) {
    const QVariant v = s.value(name);
    if (!v.isValid())
        return {};
    if (v.typeId() != QMetaType::QString)
        throw settingsError(
            QT_TRANSLATE_NOOP("korvane::ui::Preferences", "Invalid data type for '%1'"), name);
    return v.toString();
}

bool readFlag(const QSettings& s, const char* name, bool defaultValue) {
    if (!s.contains(name))
        return defaultValue;
    return parseFlag(readText(s, name), defaultValue);
}

} // namespace

QString expandHome(const QString& folder) {
    if (folder == QLatin1String("~"))
        return QDir::homePath();
    if (folder.startsWith(QLatin1String("~/")))
        return QDir::homePath() + folder.mid(1);
    return folder;
}

bool adoptOldSettings(const QSettings& old, QSettings& current) {
    const QString oldFile = old.fileName();
    if (oldFile == current.fileName() || !QFile::exists(oldFile) ||
        old.status() != QSettings::NoError || !current.allKeys().isEmpty())
        return false;
    for (const QString& key : old.allKeys())
        current.setValue(key, old.value(key));
    current.sync();
    // Kept when the copy could not be written, so nothing is lost.
    if (current.status() != QSettings::NoError)
        return false;
    QFile::remove(oldFile);
    return true;
}

PreferencesStore::PreferencesStore() : settings_(openDefaultSettings()) {}

PreferencesStore::PreferencesStore(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings)) {}

PreferencesStore::~PreferencesStore() = default;

TPreferences PreferencesStore::load() const {
    using namespace pref_names;
    const TPreferences defaults;
    const QSettings& s = *settings_;
    if (s.status() != QSettings::NoError)
        throw settingsError(QT_TRANSLATE_NOOP("korvane::ui::Preferences",
                                              "Failed to create key Software\\Korvane"));
    TPreferences p;
    p.tieDirectory = expandHome(readText(s, TIEDirectory));
    p.resourceDirectory = expandHome(readText(s, ResourceDirectory));
    p.missionDirectory = expandHome(readText(s, MissionDirectory));
    p.showFGNames = readFlag(s, ShowFGNames, defaults.showFGNames);
    p.showFGTypes = readFlag(s, ShowFGTypes, defaults.showFGTypes);
    p.stopOnStopPoints = readFlag(s, StopOnStopPoints, defaults.stopOnStopPoints);
    p.messageShortIDs = readFlag(s, MessageShortIDs, defaults.messageShortIDs);
    p.checkMissionAtSave = readFlag(s, CheckMission, defaults.checkMissionAtSave);
    return p;
}

void PreferencesStore::save(const TPreferences& p) {
    using namespace pref_names;
    auto flag = [](bool on) { return QString(on ? "1" : "0"); };
    QSettings& s = *settings_;
    removed_ = false;
    s.setValue(TIEDirectory, p.tieDirectory);
    s.setValue(ResourceDirectory, p.resourceDirectory);
    s.setValue(MissionDirectory, p.missionDirectory);
    s.setValue(ShowFGNames, flag(p.showFGNames));
    s.setValue(ShowFGTypes, flag(p.showFGTypes));
    s.setValue(StopOnStopPoints, flag(p.stopOnStopPoints));
    s.setValue(MessageShortIDs, flag(p.messageShortIDs));
    s.setValue(CheckMission, flag(p.checkMissionAtSave));
    s.sync();
    if (s.status() != QSettings::NoError)
        throw settingsError(
            QT_TRANSLATE_NOOP("korvane::ui::Preferences", "Failed to set data for '%1'"),
            TIEDirectory);
}

void PreferencesStore::remove() {
    QSettings& s = *settings_;
    s.clear();
    s.sync();
    removed_ = true;
#ifdef Q_OS_WIN
    // clear() empties the key but leaves it, and the keys of older versions, in place.
    const QString user = QStringLiteral("\\HKEY_CURRENT_USER\\");
    if (s.format() == QSettings::NativeFormat && s.fileName().startsWith(user)) {
        const std::wstring key = s.fileName().mid(user.size()).toStdWString();
        RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
        // The open handle points at the deleted key: what is written later makes it anew.
        settings_ = std::make_unique<QSettings>(s.fileName().mid(1), QSettings::NativeFormat);
        settings_->setFallbacksEnabled(false);
        return;
    }
#endif
    // An ini file would stay behind, empty; the registry key is gone with its values.
    if (s.format() == QSettings::IniFormat || s.format() == QSettings::NativeFormat) {
        const QString file = s.fileName();
        if (QFile::exists(file) && !file.startsWith("\\HKEY"))
            QFile::remove(file);
    }
}

} // namespace korvane::ui
