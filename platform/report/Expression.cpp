/*
 * Reads a cell text once into a tree of nodes and evaluates that tree for each context it is
 * given. Compile keeps plain text as literal parts and hands each bracketed expression to Parser,
 * which resolves fields, variables and functions against the report and throws Error when one is
 * unknown. Field and aggregate nodes keep raw pointers to the report's tables, so the tables must
 * outlive the template. While reading, Parser also notes whether the page count is used and
 * whether the result is constant.
 */
#include "platform/report/Expression.h"
#include "platform/report/Error.h"
#include "platform/report/Functions.h"

namespace report {

namespace expr {

struct Node
{
    virtual ~Node() = default;
    virtual Value Eval(const EvalContext &ctx) const = 0;
};

using NodePtr = std::shared_ptr<const Node>;

struct Literal : Node
{
    Value v;
    explicit Literal(Value value) : v(std::move(value)) {}
    Value Eval(const EvalContext &) const override { return v; }
};

struct FieldRef : Node
{
    const DataTable *table;
    int field;
    FieldRef(const DataTable *t, int f) : table(t), field(f) {}
    Value Eval(const EvalContext &ctx) const override
    {
        // Only a field of the context's own table follows the current row; one of another table
        // reads row 0. An empty table or a row out of range gives a null Value.
        const int r = table == ctx.table ? ctx.row : 0;
        if (r < 0 || r >= table->RowCount())
            return {};
        return table->Get(r, field);
    }
};

struct Variable : Node
{
    QString name;
    explicit Variable(QString n) : name(std::move(n)) {}
    Value Eval(const EvalContext &ctx) const override
    {
        // The name was checked when the expression was read, but the value is looked up at each
        // evaluation.
        const Value *v = ctx.report ? ctx.report->Variable(name) : nullptr;
        return v ? *v : Value();
    }
};

struct PageVariable : Node
{
    bool count;
    explicit PageVariable(bool c) : count(c) {}
    Value Eval(const EvalContext &ctx) const override { return count ? ctx.pageCount : ctx.page; }
};

struct Call : Node
{
    // A copy of the registered callable, so a compiled text keeps it whatever later happens to the
    // registry.
    Function fn;
    std::vector<NodePtr> args;
    Value Eval(const EvalContext &ctx) const override
    {
        std::vector<Value> values;
        values.reserve(args.size());
        for (const NodePtr &a : args)
            values.push_back(a->Eval(ctx));
        return fn(values);
    }
};

struct Aggregate : Node
{
    bool count;
    NodePtr arg;
    const DataTable *table;
    bool money;   // a sum of a money field is money even over no rows
    Value Eval(const EvalContext &ctx) const override
    {
        // The range is the whole table unless the context's group belongs to this table; both
        // group ends are included. An empty table gives last = -1 and the loop does not run.
        int first = 0, last = table->RowCount() - 1;
        if (ctx.groupTable == table) {
            first = ctx.groupFirst;
            last = ctx.groupLast;
        }
        // The row moves in a copy, so fields of this table in the argument follow r while the
        // caller's context stays as it was.
        EvalContext rowCtx = ctx;
        rowCtx.table = table;
        int64_t n = 0;
        Currency sum;
        bool anyMoney = money;
        for (int r = first; r <= last; ++r) {
            rowCtx.row = r;
            const Value v = arg->Eval(rowCtx);
            // Nulls are neither counted nor added: Count over five rows with two nulls gives 3.
            if (v.IsNull())
                continue;
            ++n;
            if (count)
                continue;
            if (v.GetKind() == Value::Kind::Money)
                anyMoney = true;
            sum += v.ToCurrency();
        }
        if (count)
            return n;
        return anyMoney ? Value(sum) : Value(sum.WholeLei());
    }
};

struct Add : Node
{
    NodePtr left, right;
    Value Eval(const EvalContext &ctx) const override
    {
        const Value a = left->Eval(ctx), b = right->Eval(ctx);
        auto numeric = [](const Value &v) {
            return v.GetKind() == Value::Kind::Integer || v.GetKind() == Value::Kind::Money;
        };
        // Both sides must be numbers to be added, and one money side makes the result money; any
        // other pair is joined as text. Terms group from the left, so 1 + 2 + 'a' adds first,
        // while 'a' + 1 + 2 joins twice.
        if (numeric(a) && numeric(b)) {
            if (a.GetKind() == Value::Kind::Integer && b.GetKind() == Value::Kind::Integer)
                return a.ToInteger() + b.ToInteger();
            return a.ToCurrency() + b.ToCurrency();
        }
        return ValueToText(a) + ValueToText(b);
    }
};

// Recursive descent over one expression, stopping at the bracket that closes it.
class Parser
{
public:
    Parser(const QString &s, qsizetype pos, const Report &r) : src(s), i(pos), report(r) {}

    NodePtr ParseExpression()
    {
        NodePtr left = parseTerm();
        // Each further term takes all that was read before as its left side. The loop leaves the
        // first character that is not a plus for the caller to accept or reject.
        for (skipSpace(); peek() == u'+'; skipSpace()) {
            ++i;
            auto n = std::make_shared<Add>();
            n->left = left;
            n->right = parseTerm();
            left = n;
        }
        return left;
    }

    qsizetype pos() const { return i; }
    // A null character marks the end of the text; it is no digit, letter or bracket, so the
    // callers need no bounds check.
    QChar peek() const { return i < src.size() ? src[i] : QChar(); }
    void skipSpace()
    {
        while (i < src.size() && src[i].isSpace())
            ++i;
    }
    [[noreturn]] void fail(const QString &why) const
    {
        throw Error(QStringLiteral("Expresia \"%1\" nu poate fi citita: %2").arg(src, why));
    }

    bool usesPageCount = false;
    bool constant = true;

private:
    // The first character decides the kind of term. A minus belongs only to a number: -5 is read,
    // but 7 - 5 stops after the 7 and the caller rejects the rest.
    NodePtr parseTerm()
    {
        skipSpace();
        const QChar c = peek();
        if (c == u'(') {
            ++i;
            NodePtr inner = ParseExpression();
            expect(u')');
            return inner;
        }
        if (c == u'\'')
            return std::make_shared<Literal>(parseString());
        if (c.isDigit() || c == u'-')
            return parseNumber();
        if (c == u'<') {
            ++i;
            NodePtr f = parseField(parseIdentifier());
            expect(u'>');
            return f;
        }
        if (c.isLetter() || c == u'_')
            return parseName();
        fail(c.isNull() ? QStringLiteral("expresia se termina prea devreme")
                        : QStringLiteral("caracter neasteptat '%1'").arg(c));
    }

    NodePtr parseName()
    {
        const QString name = parseIdentifier();
        skipSpace();
        if (peek() == u'.')
            return parseField(name);
        if (peek() == u'(')
            return parseCall(name);
        // The order below settles equal names: page variables first, then a report variable, then
        // a function called without arguments.
        constant = false;
        if (name.compare(u"Pagina", Qt::CaseInsensitive) == 0)
            return std::make_shared<PageVariable>(false);
        if (name.compare(u"NrPagini", Qt::CaseInsensitive) == 0) {
            usesPageCount = true;
            return std::make_shared<PageVariable>(true);
        }
        if (report.Variable(name))
            return std::make_shared<Variable>(name);
        if (report.Functions().Find(name))
            return makeCall(name, {});
        fail(QStringLiteral("numele %1 nu este cunoscut").arg(name));
    }

    NodePtr parseField(const QString &tableName)
    {
        skipSpace();
        expect(u'.');
        skipSpace();
        QString field;
        if (peek() == u'"') {
            const qsizetype end = src.indexOf(u'"', i + 1);
            if (end < 0)
                fail(QStringLiteral("ghilimele neinchise"));
            field = src.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            field = parseIdentifier();
        }
        const DataTable *t = report.Table(tableName);
        if (!t)
            fail(QStringLiteral("tabelul %1 nu este legat de raport").arg(tableName));
        const int f = t->FieldIndex(field);
        if (f < 0)
            fail(QStringLiteral("tabelul %1 nu are campul %2").arg(tableName, field));
        constant = false;
        // parseCall learns from these two which table an aggregate runs over; when an argument
        // names several tables, the last one read wins.
        lastTable = t;
        lastFieldMoney = t->Field(f).kind == FieldKind::Money;
        return std::make_shared<FieldRef>(t, f);
    }

    NodePtr parseCall(const QString &name)
    {
        expect(u'(');
        std::vector<NodePtr> args;
        skipSpace();
        // Cleared so that afterwards it tells whether the arguments named a field: in f.A + Sum(1)
        // the earlier f must not pass for the sum's table.
        const DataTable *before = lastTable;
        lastTable = nullptr;
        if (peek() != u')') {
            for (;;) {
                args.push_back(ParseExpression());
                skipSpace();
                if (peek() != u',')
                    break;
                ++i;
            }
        }
        expect(u')');
        const bool isSum = name.compare(u"Sum", Qt::CaseInsensitive) == 0;
        // Tested before the registry, so a registered function called Sum or Count is not reached
        // by a call with parentheses.
        if (isSum || name.compare(u"Count", Qt::CaseInsensitive) == 0) {
            if (args.size() != 1 || !lastTable)
                fail(QStringLiteral("%1 cere un singur argument cu un camp de tabel").arg(name));
            auto a = std::make_shared<Aggregate>();
            a->count = !isSum;
            a->arg = args[0];
            a->table = lastTable;
            a->money = lastFieldMoney;
            return a;
        }
        // Arguments without a field give the outer table back: in Sum(f.A + G(2)) the sum still
        // finds f after G.
        if (!lastTable)
            lastTable = before;
        return makeCall(name, std::move(args));
    }

    NodePtr makeCall(const QString &name, std::vector<NodePtr> args)
    {
        const FunctionInfo *info = report.Functions().Find(name);
        if (!info)
            fail(QStringLiteral("functia %1 nu este inregistrata").arg(name));
        if (info->arity >= 0 && size_t(info->arity) != args.size())
            fail(QStringLiteral("functia %1 cere %2 argumente").arg(name).arg(info->arity));
        constant = false;   // a function may read the clock or a setting
        auto n = std::make_shared<Call>();
        n->fn = info->call;
        n->args = std::move(args);
        return n;
    }

    QString parseIdentifier()
    {
        skipSpace();
        const qsizetype start = i;
        while (i < src.size() && (src[i].isLetterOrNumber() || src[i] == u'_'))
            ++i;
        if (i == start)
            fail(QStringLiteral("se astepta un nume"));
        return src.mid(start, i - start);
    }

    Value parseString()
    {
        QString out;
        // Starts past the opening quote. Two quotes in a row stand for one, so 'a''b' gives a'b.
        for (++i; i < src.size(); ++i) {
            if (src[i] == u'\'') {
                if (i + 1 < src.size() && src[i + 1] == u'\'') {
                    out += u'\'';
                    ++i;
                    continue;
                }
                ++i;
                return out;
            }
            out += src[i];
        }
        fail(QStringLiteral("text neinchis"));
    }

    NodePtr parseNumber()
    {
        const qsizetype start = i;
        if (peek() == u'-')
            ++i;
        while (peek().isDigit())
            ++i;
        int decimals = -1;
        if (peek() == u'.') {
            ++i;
            decimals = 0;
            while (peek().isDigit()) {
                ++i;
                ++decimals;
            }
        }
        // Dropping the point leaves an integer whose scale is the number of decimals: 12.50
        // becomes 1250 with scale -2, without floating point. A lone minus or a number beyond 64
        // bits fails the conversion.
        QString digits = src.mid(start, i - start);
        digits.remove(u'.');
        bool ok = false;
        const qlonglong units = digits.toLongLong(&ok);
        if (!ok)
            fail(QStringLiteral("numar gresit"));
        // A point makes the number Currency even with no decimals after it, as in "5.".
        if (decimals < 0)
            return std::make_shared<Literal>(Value(int64_t(units)));
        return std::make_shared<Literal>(Value(Currency::FromScaled(units, -decimals)));
    }

    void expect(QChar c)
    {
        skipSpace();
        if (peek() != c)
            fail(QStringLiteral("se astepta '%1'").arg(c));
        ++i;
    }

    // Held by reference, so the string must outlive the parser; the finished nodes do not refer to
    // it.
    const QString &src;
    qsizetype i;
    const Report &report;
    const DataTable *lastTable = nullptr;   // table of the last field read, for aggregates
    bool lastFieldMoney = false;
};

} // namespace expr

TextTemplate::TextTemplate() = default;
TextTemplate::~TextTemplate() = default;
// Declaring the moves leaves the class without copying, so templates can only be moved into their
// owner.
TextTemplate::TextTemplate(TextTemplate &&) noexcept = default;
TextTemplate &TextTemplate::operator=(TextTemplate &&) noexcept = default;

TextTemplate TextTemplate::Compile(const QString &text, const Report &report, const QString &format)
{
    TextTemplate t;
    t.m_format = format;
    QString literal;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != u'[') {
            literal += c;
            ++i;
            continue;
        }
        // A doubled opening bracket prints as one: [[a] gives [a]. A closing bracket outside an
        // expression is plain text.
        if (i + 1 < text.size() && text[i + 1] == u'[') {
            literal += u'[';
            i += 2;
            continue;
        }
        if (!literal.isEmpty())
            t.m_parts.push_back({std::exchange(literal, {}), nullptr});
        // The parser gets the whole text, not a piece cut at the next ']', so a bracket inside a
        // quoted text does not end the expression.
        expr::Parser p(text, i + 1, report);
        Part part{{}, p.ParseExpression()};
        p.skipSpace();
        if (p.peek() != u']')
            p.fail(QStringLiteral("se astepta ']'"));
        i = p.pos() + 1;
        // One expression is enough to need the page count, but all of them must be constant for
        // the template to be.
        t.m_usesPageCount |= p.usesPageCount;
        t.m_constant &= p.constant;
        t.m_parts.push_back(std::move(part));
    }
    if (!literal.isEmpty())
        t.m_parts.push_back({literal, nullptr});
    return t;
}

TextTemplate TextTemplate::CompileExpression(const QString &expression, const Report &report)
{
    TextTemplate t;
    expr::Parser p(expression, 0, report);
    Part part{{}, p.ParseExpression()};
    p.skipSpace();
    // No bracket ends this form, so the expression must reach the end of the string.
    if (p.pos() < expression.size())
        p.fail(QStringLiteral("text in plus dupa expresie"));
    t.m_usesPageCount = p.usesPageCount;
    t.m_constant = p.constant;
    t.m_parts.push_back(std::move(part));
    return t;
}

QString TextTemplate::Evaluate(const EvalContext &ctx) const
{
    // The format applies only when the text is exactly one expression; a single space beside it is
    // a second part, and the value is then written without the format.
    if (m_parts.size() == 1 && m_parts[0].node)
        return ValueToText(m_parts[0].node->Eval(ctx), m_format);
    QString out;
    for (const Part &p : m_parts)
        out += p.node ? ValueToText(p.node->Eval(ctx)) : p.literal;
    return out;
}

Value TextTemplate::EvaluateValue(const EvalContext &ctx) const
{
    // A lone expression keeps the kind of its value, so a number is not turned into text.
    if (m_parts.size() == 1 && m_parts[0].node)
        return m_parts[0].node->Eval(ctx);
    return Evaluate(ctx);
}

} // namespace report
