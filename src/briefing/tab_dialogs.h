#pragma once
// How the briefing tab finds the dialog it opens.
#include "briefing/briefing_tab.h"
#include "ui/services.h"

namespace korvane::ui {

template <class T> T& BriefingTab::dialog(const char* className) {
    if (T* shared = dialogs().get<T>(className))
        return *shared;
    QPointer<QWidget>& own = ownDialogs_[className];
    if (!own)
        own = new T(this);
    return *static_cast<T*>(own.data());
}

} // namespace korvane::ui
