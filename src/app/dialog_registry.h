#pragma once
// Every dialog of the program, made once at start-up in a fixed order behind the
// splash screen, and kept until the main window goes.
//
// To plug a dialog in, give it its line in the table of dialog_registry.cpp (one line,
// plus the include of its header):
//
//   dialog<TShipDlg>("Ship Editor", 8, Phase::Splash),
//
// and find the one instance wherever it is needed:
//
//   auto* dlg = dialogs().get<TShipDlg>();   (ui/services.h: features ask there)
//
// Its name (object name, the tests' word for it) is its class's name. A line of a form
// not built yet is a placeholder: a QDialog with the line's name and caption, so that
// the order and the progress values stay whole; no get<T> can reach it.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "ui/services.h"

namespace korvane::ui {

using DialogFactory = std::function<QWidget*(QWidget* parent)>;

template <class T> QWidget* make(QWidget* parent) {
    return new T(parent);
}

enum class Phase {
    BeforeSplash, // made right after the main window, before the splash screen shows
    Splash,       // made behind the splash screen, moving its progress bar
};

struct DialogSlot {
    QString className;
    QString caption;
    int progress; // the splash screen's value after this one; -1: no step
    Phase phase;
    const QMetaObject* type; // nullptr: a placeholder
    DialogFactory factory;
};

// A line for the dialog class T; factory for one that needs more than its parent.
template <class T>
DialogSlot dialog(const QString& caption, int progress, Phase phase,
                  DialogFactory factory = make<T>) {
    return {dialogName<T>(), caption, progress, phase, &T::staticMetaObject, std::move(factory)};
}
inline DialogSlot placeholder(const QString& className, const QString& caption, int progress,
                              Phase phase) {
    return {className, caption, progress, phase, nullptr, nullptr};
}

class DialogRegistry : public DialogSource {
public:
    DialogRegistry();

    const std::vector<DialogSlot>& table() const { return table_; }
    // The names of the classes in types that have no line of their own in the table.
    QStringList missing(const std::vector<const QMetaObject*>& types) const;

    // Replaces the factory of T's line of the table (for tests and late wiring); what it
    // makes must be a T.
    template <class T> void setFactory(DialogFactory factory) {
        setFactory(T::staticMetaObject, std::move(factory));
    }
    void setFactory(const QMetaObject& type, DialogFactory factory);

    // Makes every dialog of the phase not yet made, in table order, parented to
    // owner, calling progress with each value after its dialog.
    void create(Phase phase, QWidget* owner, const std::function<void(int)>& progress = {});

    // The one instance, made on demand (parented to the last owner) when start-up
    // has not made it yet.
    QWidget* widget(const QMetaObject& type) override;
    bool isPlaceholder(const QString& className) const;

    // How often each dialog was made since the last reset, for tests.
    int creationCount(const QString& className) const;
    QStringList creationOrder() const { return order_; }
    // Forgets every instance (deleting those still alive); the table stays.
    void reset();

private:
    struct Instance {
        QPointer<QWidget> widget;
        bool placeholder = false;
        int made = 0;
    };
    QWidget* makeOne(std::size_t index, QWidget* owner);
    std::size_t indexOf(const QString& className) const;
    std::size_t indexOf(const QMetaObject& type) const;

    std::vector<DialogSlot> table_;
    std::vector<Instance> instances_;
    QStringList order_;
    QPointer<QWidget> owner_;
};

// The program's registry; on first use it becomes the dialog source of ui/services.h.
DialogRegistry& dialogRegistry();

} // namespace korvane::ui
