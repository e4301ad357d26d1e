#include "TabeleFormular.h"

#include "platform/report/Layout.h"

void TabeleFormular::LeagaDe(report::Report &Raport) const
{
    Raport.AddTable(QStringLiteral("fDateleRaportului"), ClientDataSet1);
    Raport.AddTable(QStringLiteral("fCopii"), Copii);
    Raport.AddTable(QStringLiteral("fListaAltePersoaneMajore"), ListaAltePersoaneMajore);
    Raport.AddTable(QStringLiteral("fF_Client"), F_Client);
    Raport.AddTable(QStringLiteral("fG_Folosinta"), F_G_Folosinta);
    Raport.AddTable(QStringLiteral("fH_Venituri"), H_Venituri);
    Raport.AddTable(QStringLiteral("fI_Ultima"), I_Ultima);
}

void TabeleFormular::Goleste()
{
    for (report::DataTable *t : {&ClientDataSet1, &Copii, &ListaAltePersoaneMajore, &F_Client, &F_G_Folosinta, &H_Venituri,
                                 &I_Ultima})
        t->Clear();
}

void AdaugaCampuri(report::DataTable &t, report::FieldKind k, const char *nume, int latime)
{
    for (const QString &n : QString::fromLatin1(nume).split(u' ', Qt::SkipEmptyParts))
        t.AddField(n, k, k == report::FieldKind::Text ? latime : 0);
}
