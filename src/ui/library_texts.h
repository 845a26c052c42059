#pragma once
// Texts of libkorvane (which has no Qt) that the windows show as they are, in the
// editor's language: the library's fixed messages and captions are listed in
// library_texts.cpp for the translators, and so are the few it composes around a name
// ("x.tie: File not found"); any other text comes back unchanged.
#include <QString>
#include <string>

namespace korvane::ui {

QString libraryText(const QString& text);
QString libraryText(const char* english);
QString libraryText(const std::string& english);

} // namespace korvane::ui
