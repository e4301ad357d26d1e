#include "UVexoPageWizard_frm.h"

#include <set>

bool TListaVariabile::ExistaVariabila(const QString &NameId) const
{
    const QString cautat = NameId.toLower();
    // lists that link back to one another end the search instead of looping
    std::set<const TListaVariabile *> vazute;
    for (const TListaVariabile *l = this; l && vazute.insert(l).second; l = l->BackLink)
        for (const auto &v : l->m_valori)
            if (v->ValueNameLC() == cautat)
                return true;
    return false;
}

TVexoPageWizard_frm::TVexoPageWizard_frm(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("VexoPageWizard_frm"));
}

void TVexoPageWizard_frm::InitPagina(TListaVariabile &, const QString &)
{
}
