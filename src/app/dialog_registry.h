#pragma once
// Every dialog of the program, made once at start-up in a fixed order behind the
// splash screen, and kept until the main window goes.
//
// To plug a dialog in, give its line in the table of dialog_registry.cpp a factory
// (one line, plus the include of its header):
//
//   {"TShipDlg", "Ship Editor", 8, Phase::Splash, make<TShipDlg>},
//
// and find the one instance wherever it is needed:
//
//   auto* dlg = dialogs().get<TShipDlg>("TShipDlg");   (ui/services.h: features ask there)
//
// A line without a factory makes a placeholder QDialog (its class name as object name,
// its caption as title) so that the order and the progress values stay whole; get<T>
// returns nullptr for a placeholder.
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
    DialogFactory factory;
};

class DialogRegistry : public DialogSource {
public:
    DialogRegistry();

    const std::vector<DialogSlot>& table() const { return table_; }
    // Replaces the factory of a line of the table (for tests and late wiring).
    void setFactory(const QString& className, DialogFactory factory);

    // Makes every dialog of the phase not yet made, in table order, parented to
    // owner, calling progress with each value after its dialog.
    void create(Phase phase, QWidget* owner, const std::function<void(int)>& progress = {});

    // The one instance, made on demand (parented to the last owner) when start-up
    // has not made it yet; nullptr for an unknown name.
    QWidget* widget(const QString& className) override;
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

    std::vector<DialogSlot> table_;
    std::vector<Instance> instances_;
    QStringList order_;
    QPointer<QWidget> owner_;
};

// The program's registry; on first use it becomes the dialog source of ui/services.h.
DialogRegistry& dialogRegistry();

} // namespace korvane::ui
