/*
 * Keeps report functions in registration order, with an index from lower-case name to position
 * that must be rebuilt whenever entries are removed.
 */
#include "platform/report/Functions.h"
#include "platform/report/Error.h"

namespace report {

void FunctionRegistry::Register(FunctionInfo info)
{
    if (info.name.isEmpty() || !info.call)
        throw Error(QStringLiteral("Functia de raport nu are nume sau cod"));
    // Taken before the push, the size is the new entry's position.
    m_byName.insert(info.name.toLower(), m_all.size());
    m_all.push_back(std::move(info));
}

void FunctionRegistry::UnregisterCategory(const QString &category)
{
    std::erase_if(m_all, [&](const FunctionInfo &f) { return f.category == category; });
    reindex();
}

const FunctionInfo *FunctionRegistry::Find(const QString &name) const
{
    auto it = m_byName.constFind(name.toLower());
    return it == m_byName.cend() ? nullptr : &m_all[*it];
}

void FunctionRegistry::reindex()
{
    // Refilling in order lets a later duplicate win, and brings back an earlier one once its
    // replacement is removed.
    m_byName.clear();
    for (size_t i = 0; i < m_all.size(); ++i)
        m_byName.insert(m_all[i].name.toLower(), i);
}

FunctionRegistry &Functions()
{
    static FunctionRegistry registry;
    return registry;
}

} // namespace report
