#include "editors/editor_common.h"

#include <QLineEdit>

#include <algorithm>

namespace korvane::ui {

void setLimitedText(QLineEdit* edit, const QString& text, int limit) {
    edit->setMaxLength(std::max<int>(limit, static_cast<int>(text.size())));
    edit->setText(text);
}

} // namespace korvane::ui
