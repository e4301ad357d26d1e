/*
 * Keeps an undo step for each changed field, while journals nest as a stack: the newest is active
 * and its destructor hands the role back to the one before.
 */
#include "casemodel/JurnalSalvare.h"

namespace UAsistentaInput {

JurnalSalvare *&JurnalSalvare::Activ()
{
    static JurnalSalvare *activ = nullptr;
    return activ;
}

JurnalSalvare::JurnalSalvare() : m_anterior(Activ())
{
    Activ() = this;
}

JurnalSalvare::~JurnalSalvare()
{
    Activ() = m_anterior;
}

void JurnalSalvare::Anuleaza()
{
    for (auto it = m_refaceri.rbegin(); it != m_refaceri.rend(); ++it)
        (*it)();
    m_refaceri.clear();
}

void JurnalSalvare::Seteaza(int &camp, int valoare)
{
    if (camp == valoare)
        return;
    // The step holds a reference, so the field must outlive any Anuleaza; set 5, 7, 9, it returns
    // to 5.
    if (JurnalSalvare *j = Activ())
        j->m_refaceri.push_back([&camp, vechi = camp] { camp = vechi; });
    camp = valoare;
}

void JurnalSalvare::Seteaza(QString &camp, const QString &valoare)
{
    if (camp == valoare)
        return;
    if (JurnalSalvare *j = Activ())
        j->m_refaceri.push_back([&camp, vechi = camp] { camp = vechi; });
    camp = valoare;
}

} // namespace UAsistentaInput
