/*
 * Splits the bar-separated text into description and pattern pairs, and joins them as Qt dialog
 * filters with ";;".
 */
#include "ui/file_filter.h"

#include <QStringList>

namespace kavrel {

QString qtFileFilter(std::string_view filter) {
    const QStringList parts = QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // An odd part count leaves the last description without patterns, so it gets "*":
        // "Txt|*.txt|All" gives "Txt (*.txt);;All (*)".
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        patterns.replace(u';', u' ');
        if (patterns.isEmpty()) patterns = QStringLiteral("*");
        filters << (description.isEmpty() ? patterns : description + QStringLiteral(" (") + patterns + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace kavrel
