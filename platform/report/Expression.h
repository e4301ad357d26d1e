#pragma once

#include "platform/report/Layout.h"

#include <memory>

namespace report {

namespace expr { struct Node; }

// A cell text read once against a report: literal parts and expressions between
// square brackets. Expressions hold table fields (<fTabel."Camp"> or fTabel."Camp"),
// report variables, 'texts', numbers, calls of registered functions, the
// aggregates Sum(...) and Count(...), the page variables Pagina and NrPagini,
// and "+" (adds numbers, joins texts). An unknown name raises report::Error here,
// not when the page is drawn.
class TextTemplate
{
public:
    static TextTemplate Compile(const QString &text, const Report &report, const QString &format = {});
    // one expression without brackets, e.g. a group key
    static TextTemplate CompileExpression(const QString &expression, const Report &report);

    QString Evaluate(const EvalContext &ctx) const;
    Value EvaluateValue(const EvalContext &ctx) const;   // of a single-expression template

    bool UsesPageCount() const { return m_usesPageCount; }
    bool IsConstant() const { return m_constant; }

    TextTemplate();
    ~TextTemplate();
    TextTemplate(TextTemplate &&) noexcept;
    TextTemplate &operator=(TextTemplate &&) noexcept;

private:
    struct Part
    {
        QString literal;
        std::shared_ptr<const expr::Node> node;   // null: a literal part
    };
    std::vector<Part> m_parts;
    QString m_format;
    bool m_usesPageCount = false;
    bool m_constant = true;
};

} // namespace report
