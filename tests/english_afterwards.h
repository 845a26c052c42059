#pragma once
// Puts English back whatever a test installed, so no other test sees another language.
#include "ui/language.h"

namespace korvane::ui::test {

struct EnglishAfterwards {
    ~EnglishAfterwards() { installTranslations("en"); }
};

} // namespace korvane::ui::test
