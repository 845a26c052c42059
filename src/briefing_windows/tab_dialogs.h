#pragma once
// How the briefing tab finds the dialog it opens.
#include "briefing_windows/briefing_tab.h"
#include "ui/services.h"

namespace korvane::ui {

template <class T> T& BriefingTab::dialog() {
    if (T* shared = dialogs().get<T>())
        return *shared;
    QPointer<QWidget>& own = ownDialogs_[&T::staticMetaObject];
    if (!own)
        own = new T(this);
    return *static_cast<T*>(own.data());
}

} // namespace korvane::ui
