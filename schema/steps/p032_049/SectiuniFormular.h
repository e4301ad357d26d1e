#pragma once

#include <QString>
#include <QStringList>

namespace schema::p032_049 {

// One income section of the application form: its number and its items at creation.
struct SectiuneVenit
{
    int Numar;
    int Itemi;
};

// The seventeen income sections H1 to H17, 80 items in all.
const SectiuneVenit *SectiuniVenit(int &cate);

// The width of an item's series column at creation (10 but for three older ones).
int LatimeSerie(int sectiune, int item);

QString CreeazaPersoaneG();
QString CreeazaPersoaneH(int sectiune);
QString CreeazaPersoaneF();
// "ALTER TABLE PERSOANE_x ADD CONSTRAINT FK_PERSOANE_x_1 …" for a section suffix ("G", "H3", "F").
QString CheieStrainaSectiune(const QString &sufix);

// The procedure text that step 46 sends: the configuration periods with the
// monthly hours read next to the minimum wage.
QString AlterSetCfgAllFinal();

// Step 33's single statement: the section-F and goods columns of PERSOANE.
QString AdaugaColoanePersoane33();

} // namespace schema::p032_049
