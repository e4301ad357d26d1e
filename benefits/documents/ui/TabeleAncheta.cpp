#include "TabeleAncheta.h"

#include "platform/report/Layout.h"

using report::FieldKind;

namespace {

constexpr FieldKind T = FieldKind::Text, I = FieldKind::Integer, B = FieldKind::Boolean, M = FieldKind::Money;

void campuri(report::DataTable &t, FieldKind k, const char *nume, int latime = 64)
{
    for (const QString &n : QString::fromLatin1(nume).split(u' ', Qt::SkipEmptyParts))
        t.AddField(n, k, k == T ? latime : 0);
}

void antet(report::DataTable &t)
{
    campuri(t, T, "DenumireUnitate", 128);
    campuri(t, T, "nr_cerere DataCerere sex Tara_UE AltaTara TipBuletin SeriaBuletin NrBuletin", 24);
    campuri(t, T, "EliberatDeBuletin LaDataBuletin A2Strada A2Nr A2Bl A2Sc A2Ap A2Sector A2Localitate A2Judet "
                  "A2Telefon A2Mobil A2Fax A2Mail", 128);
    campuri(t, I, "StareCivila");
    campuri(t, T, "StareCivilaAltele", 128);
    campuri(t, I, "StareScolara PrimesteAltaAsistenta SituatiaProfesionala");
    campuri(t, T, "SituatiaProfesionalaAltele", 128);
    campuri(t, I, "LucreazaInAfaraRomaniei InCalitateDeReprezentantAl PentruAcordarea");
    campuri(t, T, "DeclarUrmatoarele", 1024);
    campuri(t, T, "D1Nume D1Prenume D1CNP");
    campuri(t, I, "D1CetatenieRomana D1TaraUE");
    campuri(t, T, "D1AltaTara D1SerieBuletin D1NrBuletin D1EliberatDe D1LaDataBuletin D2Strada D2Nr D2Bl D2Sc D2Ap "
                  "D2Sector D2Localitate D2Judet D2Telefon D2Mobil D2Fax D2Mail", 128);
    campuri(t, I, "D3ResedintaAfara");
    campuri(t, T, "D3AltaLocalitate D3AltaTara");
    campuri(t, I, "D4StareScolara D5PrimesteAltaAsistenta D6SituatiaProfesionala");
    campuri(t, T, "D6SituatiaProfesionalaAltele");
    campuri(t, I, "D7LucreazaAfara TipRaport");
    campuri(t, T, "DataAsistenta TipAjutorSolicitat NumeFunctionar", 128);
    campuri(t, T, "TipDosar", 512);
    campuri(t, T, "GradDizabilitate DGradDizabilitate", 1);
    campuri(t, I, "NrAltePersoane");
    campuri(t, T, "Mobil Fax Mail NrTotalPersoaneAdulte NrTotalCopii D1TipBuletin AltaLocalitate CetatenieTara", 128);
    campuri(t, I, "b_ajutor_social b_asf b_ajutor_incalzire");
    campuri(t, B, "SC_Casatorit SC_Necasatorit SC_Vaduv SC_Divortat SC_Despartit SC_Uniune StareScolara_FaraStudii "
                  "StareScolara_Generale StareScolara_Medii StareScolara_Superioare CetatenieUE CetatenieNonUE "
                  "SituatieProfesionala_Elev SituatieProfesionala_Student SituatieProfesionala_LAgricol "
                  "SituatieProfesionala_Indep SituatieProfesionala_Fara SituatieProfesionala_Salariat "
                  "SituatieProfesionala_Somer SituatieProfesionala_Ocazional SituatieProfesionala_Pensionar "
                  "SituatieProfesionala_Casnic CetatenieRomana A_AdresaAfara");
}

void copii(report::DataTable &t)
{
    campuri(t, T, "Nume Prenume");
    campuri(t, I, "Varsta");
    campuri(t, T, "CNP");
    campuri(t, I, "SituatiaScolara");
    campuri(t, T, "Scoala clasa");
    campuri(t, I, "RealizeazaVenituriDinMunca BeneficiazaDeAltAjutorSocial");
    campuri(t, T, "BeneficiazaDeAjutorDinTara TipActIdentitate ActIdentitateSerie ActIdentitateNr");
    campuri(t, I, "GradRudenie");
    campuri(t, T, "GradDizabilitate LocalitateScoala");
}

void altePersoane(report::DataTable &t)
{
    campuri(t, T, "Nume Prenume CNP TipBuletin SerieBuletin NrBuletin BuletinEliberatDe BuletinEliberatLaData "
                  "SeriePasaport NrPasaport Localitate Strada Nr CodPostal Bloc Scara Etaj Ap OficiuPostal Telefon "
                  "JudetNume");
    campuri(t, I, "ResedintaAfara TipAltaTara");
    campuri(t, T, "ResedintaAfara_AltaTara ResedintaAfara_Localitate");
    campuri(t, I, "SituatiaScolara");
    campuri(t, T, "SituatiaScolaraActDoveditor");
    campuri(t, I, "BeneficiazaDeAltaAsistenta");
    campuri(t, T, "BeneficiazaDeAltaAs_DinTara");
    campuri(t, I, "SituatiaProfesionala");
    campuri(t, T, "SituatiaProfesionala_Detalii");
    campuri(t, I, "LucreazaAfara");
    campuri(t, T, "LucreazaAfara_Tara");
    campuri(t, I, "GradDizabilitate");
}

void locuinta(report::DataTable &t)
{
    for (const char *k : {"CasaCuCurte", "CasaFaraCurte", "ApartamentLaBloc", "LocuintaSociala", "LocuintaDeServiciu",
                          "LocuintaDeNecesitate"}) {
        const QString n = QString::fromLatin1(k);
        t.AddField(n, I);
        // the design's own spelling of the first room count
        t.AddField(n == u"CasaCuCurte" ? QStringLiteral("VasaCuCurteCamere") : n + QStringLiteral("Camere"), I);
        t.AddField(n + QStringLiteral("Suprafata"), M);
    }
    campuri(t, I, "Institutionalizat NuAreLocuinta RegimJuridic");
    campuri(t, T, "RegimJuridicAltele");
    campuri(t, I, "TipIncalzireLocuinta TipulLocuintei PrimaParte ModDobandire");
    campuri(t, T, "ModDobandireAltele", 256);
    campuri(t, I, "Asigurare");
    campuri(t, T, "AsigurareSocietate AsigurareNrPolita Asigurare_d_start Asigurare_d_stop IncalzireFurnizor "
                  "IncalzireCodTitular", 256);
    for (int i = 1; i <= 75; ++i)
        t.AddField(QStringLiteral("G2_%1").arg(i), M);
}

void venituri(report::DataTable &t)
{
    t.AddField(QStringLiteral("H0"), I);
    // names ignore case: "h2_valoare" and "H2_valoare" are one field
    for (int n = 1; n <= 80; ++n) {
        t.AddField(QStringLiteral("H%1_serie").arg(n), T, 128);
        t.AddField(QStringLiteral("H%1_valoare").arg(n), T, 24);
    }
    campuri(t, T, "H200_serie H201_serie", 128);
    campuri(t, T, "H200_valoare H201_valoare", 32);
    campuri(t, T, "VenitTotalFamilie VenitPerMembru", 24);
}

} // namespace

TabeleAncheta::TabeleAncheta()
{
    antet(ClientDataSet1);
    copii(Copii);
    altePersoane(ListaAltePersoaneMajore);
    locuinta(F_Client);
    for (int i = 1; i <= 29; ++i)
        F_G_Folosinta.AddField(QStringLiteral("G%1").arg(i), I);
    venituri(H_Venituri);
    campuri(I_Ultima, I, "iBifa");
    campuri(I_Ultima, T, "inume iCont iBanca AziInLitere");
    campuri(Ultimele, T, "I j k L_motivatie", 5000);
    campuri(Ultimele, I, "l_se_acorda");
}

void TabeleAncheta::LeagaDe(report::Report &Raport) const
{
    Raport.AddTable(QStringLiteral("fDateleRaportului"), ClientDataSet1);
    Raport.AddTable(QStringLiteral("fCopii"), Copii);
    Raport.AddTable(QStringLiteral("fListaAltePersoaneMajore"), ListaAltePersoaneMajore);
    Raport.AddTable(QStringLiteral("fF_Client"), F_Client);
    Raport.AddTable(QStringLiteral("fG_Folosinta"), F_G_Folosinta);
    Raport.AddTable(QStringLiteral("fH_Venituri"), H_Venituri);
    Raport.AddTable(QStringLiteral("fI_Ultima"), I_Ultima);
    Raport.AddTable(QStringLiteral("frxDBDataset1"), Ultimele);
}

void TabeleAncheta::Goleste()
{
    for (report::DataTable *t : {&ClientDataSet1, &Copii, &ListaAltePersoaneMajore, &F_Client, &F_G_Folosinta,
                                 &H_Venituri, &I_Ultima, &Ultimele})
        t->Clear();
}
