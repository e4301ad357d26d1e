/*
 * Turns named parameters into positional ones in a single left-to-right pass that copies literals
 * and comments whole. The pass never looks at the statement's kind, so the caller has to ask the
 * keyword test first.
 */
#include "NamedParams.h"

#include <QRegularExpression>

namespace db {

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

} // namespace

ParsedSql ParseNamedParams(const QString &sql)
{
    ParsedSql out;
    out.Sql.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    // A doubled quote is an escaped one: 'a'':b' stays a single literal.
                    if (j + 1 < n && sql.at(j + 1) == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            // Without a closing quote j is n: mid() stops at the text's end and i passes n, ending
            // the loop.
            out.Sql += sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            int j = sql.indexOf(u'\n', i);
            if (j < 0) j = n;
            out.Sql += sql.mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            int j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = (j < 0) ? n : j + 2;
            out.Sql += sql.mid(i, j - i);
            i = j;
        } else if (c == u':' && i + 1 < n && isNameStart(sql.at(i + 1))) {
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j))) ++j;
            // Repeats are kept: a = :x OR b = :X gives X, X.
            out.Names << sql.mid(i + 1, j - i - 1).toUpper();
            out.Sql += u'?';
            i = j;
        } else {
            out.Sql += c;
            ++i;
        }
    }
    return out;
}

bool IsRawStatement(const QString &sql)
{
    // Anchored at the start: a statement behind a leading comment does not match, nor does EXECUTE
    // PROCEDURE.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(CREATE|ALTER|RECREATE|DROP|DECLARE|COMMENT|GRANT|REVOKE|SET|EXECUTE\\s+BLOCK)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

} // namespace db
