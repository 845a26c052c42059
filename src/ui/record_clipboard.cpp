/*
 * Puts records on the system clipboard in two forms, an encoded block and plain text, and reads
 * back only the block, so text alone gives nullopt.
 */
#include "ui/record_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace korvane::ui {

void copyToClipboard(const RecordBlock& block, const QStringList& lines) {
    const Bytes bytes = encodeBlock(block);
    auto* data = new QMimeData;
    data->setData(kRecordsMimeType,
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    data->setText(lines.join('\n'));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<RecordBlock> recordsOnClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kRecordsMimeType))
        return std::nullopt;
    const QByteArray raw = data->data(kRecordsMimeType);
    // The span points into raw, which must live until decodeBlock returns.
    return decodeBlock(std::span(reinterpret_cast<const std::uint8_t*>(raw.constData()),
                                 static_cast<std::size_t>(raw.size())));
}

} // namespace korvane::ui
