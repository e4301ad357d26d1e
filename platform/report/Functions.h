#pragma once

#include "platform/report/Value.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace report {

using Function = std::function<Value(const std::vector<Value> &args)>;

struct FunctionInfo
{
    QString category;      // the group a designer lists it under, e.g. "KEB"
    QString name;          // as expressions call it; case does not matter
    QString declaration;   // as the designer shows it
    QString help;
    int arity = -1;        // number of arguments checked when an expression is read; -1 any
    Function call;
};

// Functions that cell expressions can call. One registry serves the whole
// program; a registration under a name already taken replaces what that name calls
// and is still listed in registration order.
class FunctionRegistry
{
public:
    void Register(FunctionInfo info);
    void UnregisterCategory(const QString &category);

    const FunctionInfo *Find(const QString &name) const;
    const std::vector<FunctionInfo> &All() const { return m_all; }

private:
    void reindex();

    std::vector<FunctionInfo> m_all;
    QHash<QString, size_t> m_byName;   // lower-case name to its last registration
};

FunctionRegistry &Functions();

} // namespace report
