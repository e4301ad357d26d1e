/*
 * Declares the columns of the report tables behind a social inquiry; no row is written here. The
 * constructor hands the larger inherited tables to one local function apiece and declares the
 * smaller ones itself, so an object is ready for binding and filling once built. LeagaDe and
 * Goleste run the base version first and then treat Ultimele the same way. Fields are reached by
 * name, so a renamed field must be renamed wherever it is set or printed.
 */
#include "TabeleAncheta.h"

#include "platform/report/Layout.h"

using report::FieldKind;

namespace {

// Short aliases, so that a declaration reads as table, kind, names and width.
constexpr FieldKind T = FieldKind::Text, I = FieldKind::Integer, B = FieldKind::Boolean, M = FieldKind::Money;

// One string carries several names separated by spaces, and the number after it is the width for
// that whole group, so a field with another width needs its own call. Adjacent literals are joined
// by the compiler: without the space that ends a piece, "A2Judet" and "A2Telefon" would become a
// single name.
void antet(report::DataTable &t)
{
    AdaugaCampuri(t, T, "DenumireUnitate", 128);
    AdaugaCampuri(t, T, "nr_cerere DataCerere sex Tara_UE AltaTara TipBuletin SeriaBuletin NrBuletin", 24);
    AdaugaCampuri(t, T, "EliberatDeBuletin LaDataBuletin A2Strada A2Nr A2Bl A2Sc A2Ap A2Sector A2Localitate A2Judet "
                        "A2Telefon A2Mobil A2Fax A2Mail", 128);
    AdaugaCampuri(t, I, "StareCivila");
    AdaugaCampuri(t, T, "StareCivilaAltele", 128);
    AdaugaCampuri(t, I, "StareScolara PrimesteAltaAsistenta SituatiaProfesionala");
    AdaugaCampuri(t, T, "SituatiaProfesionalaAltele", 128);
    AdaugaCampuri(t, I, "LucreazaInAfaraRomaniei InCalitateDeReprezentantAl PentruAcordarea");
    // Declared alone because the declaration is free text and needs far more room than its
    // neighbours.
    AdaugaCampuri(t, T, "DeclarUrmatoarele", 1024);
    AdaugaCampuri(t, T, "D1Nume D1Prenume D1CNP");
    AdaugaCampuri(t, I, "D1CetatenieRomana D1TaraUE");
    AdaugaCampuri(t, T, "D1AltaTara D1SerieBuletin D1NrBuletin D1EliberatDe D1LaDataBuletin D2Strada D2Nr D2Bl D2Sc D2Ap "
                        "D2Sector D2Localitate D2Judet D2Telefon D2Mobil D2Fax D2Mail", 128);
    AdaugaCampuri(t, I, "D3ResedintaAfara");
    AdaugaCampuri(t, T, "D3AltaLocalitate D3AltaTara");
    AdaugaCampuri(t, I, "D4StareScolara D5PrimesteAltaAsistenta D6SituatiaProfesionala");
    AdaugaCampuri(t, T, "D6SituatiaProfesionalaAltele");
    AdaugaCampuri(t, I, "D7LucreazaAfara TipRaport");
    AdaugaCampuri(t, T, "DataAsistenta TipAjutorSolicitat NumeFunctionar", 128);
    AdaugaCampuri(t, T, "TipDosar", 512);
    AdaugaCampuri(t, T, "GradDizabilitate DGradDizabilitate", 1);
    AdaugaCampuri(t, I, "NrAltePersoane");
    AdaugaCampuri(t, T, "Mobil Fax Mail NrTotalPersoaneAdulte NrTotalCopii D1TipBuletin AltaLocalitate CetatenieTara", 128);
    AdaugaCampuri(t, I, "b_ajutor_social b_asf b_ajutor_incalzire");
    // Marital status, schooling and occupation exist twice: as integer codes above and here as one
    // Boolean per option. Setting one form does not set the other.
    AdaugaCampuri(t, B, "SC_Casatorit SC_Necasatorit SC_Vaduv SC_Divortat SC_Despartit SC_Uniune StareScolara_FaraStudii "
                        "StareScolara_Generale StareScolara_Medii StareScolara_Superioare CetatenieUE CetatenieNonUE "
                        "SituatieProfesionala_Elev SituatieProfesionala_Student SituatieProfesionala_LAgricol "
                        "SituatieProfesionala_Indep SituatieProfesionala_Fara SituatieProfesionala_Salariat "
                        "SituatieProfesionala_Somer SituatieProfesionala_Ocazional SituatieProfesionala_Pensionar "
                        "SituatieProfesionala_Casnic CetatenieRomana A_AdresaAfara");
}

// Kinship and schooling are integer codes here, whereas the children's table in TabeleCerere has a
// Boolean per option. Code that sets fields by name for one table does not fit the other.
void copii(report::DataTable &t)
{
    AdaugaCampuri(t, T, "Nume Prenume");
    AdaugaCampuri(t, I, "Varsta");
    AdaugaCampuri(t, T, "CNP");
    AdaugaCampuri(t, I, "SituatiaScolara");
    AdaugaCampuri(t, T, "Scoala clasa");
    AdaugaCampuri(t, I, "RealizeazaVenituriDinMunca BeneficiazaDeAltAjutorSocial");
    AdaugaCampuri(t, T, "BeneficiazaDeAjutorDinTara TipActIdentitate ActIdentitateSerie ActIdentitateNr");
    AdaugaCampuri(t, I, "GradRudenie");
    AdaugaCampuri(t, T, "GradDizabilitate LocalitateScoala");
}

// GradDizabilitate is an integer in this table but text in the children's table above, so the same
// value cannot be written to both unconverted.
void altePersoane(report::DataTable &t)
{
    AdaugaCampuri(t, T, "Nume Prenume CNP TipBuletin SerieBuletin NrBuletin BuletinEliberatDe BuletinEliberatLaData "
                        "SeriePasaport NrPasaport Localitate Strada Nr CodPostal Bloc Scara Etaj Ap OficiuPostal Telefon "
                        "JudetNume");
    AdaugaCampuri(t, I, "ResedintaAfara TipAltaTara");
    AdaugaCampuri(t, T, "ResedintaAfara_AltaTara ResedintaAfara_Localitate");
    AdaugaCampuri(t, I, "SituatiaScolara");
    AdaugaCampuri(t, T, "SituatiaScolaraActDoveditor");
    AdaugaCampuri(t, I, "BeneficiazaDeAltaAsistenta");
    AdaugaCampuri(t, T, "BeneficiazaDeAltaAs_DinTara");
    AdaugaCampuri(t, I, "SituatiaProfesionala");
    AdaugaCampuri(t, T, "SituatiaProfesionala_Detalii");
    AdaugaCampuri(t, I, "LucreazaAfara");
    AdaugaCampuri(t, T, "LucreazaAfara_Tara");
    AdaugaCampuri(t, I, "GradDizabilitate");
}

// Starts with the housing fields that the application form also takes from AdaugaCampuriLocuinte,
// then adds the inquiry's own.
void locuinta(report::DataTable &t)
{
    AdaugaCampuriLocuinte(t);
    AdaugaCampuri(t, I, "Institutionalizat NuAreLocuinta RegimJuridic");
    AdaugaCampuri(t, T, "RegimJuridicAltele");
    AdaugaCampuri(t, I, "TipIncalzireLocuinta TipulLocuintei PrimaParte ModDobandire");
    AdaugaCampuri(t, T, "ModDobandireAltele", 256);
    AdaugaCampuri(t, I, "Asigurare");
    AdaugaCampuri(t, T, "AsigurareSocietate AsigurareNrPolita Asigurare_d_start Asigurare_d_stop IncalzireFurnizor "
                        "IncalzireCodTitular", 256);
    // Creates G2_1 to G2_75 as money fields. TabeleCerere declares the same names as text, so
    // amounts are set differently in the two.
    for (int i = 1; i <= 75; ++i)
        t.AddField(QStringLiteral("G2_%1").arg(i), M);
}

void venituri(report::DataTable &t)
{
    t.AddField(QStringLiteral("H0"), I);
    // names ignore case: "h2_valoare" and "H2_valoare" are one field
    for (int n = 1; n <= 80; ++n) {
        // Produces a pair per number, from H1_serie and H1_valoare up to H80_serie and
        // H80_valoare. The amounts are text and so arrive already formatted.
        t.AddField(QStringLiteral("H%1_serie").arg(n), T, 128);
        t.AddField(QStringLiteral("H%1_valoare").arg(n), T, 24);
    }
    // Numbers 200 and 201 lie outside the loop's range and have to be declared separately; their
    // amounts are also wider, 32 against 24.
    AdaugaCampuri(t, T, "H200_serie H201_serie", 128);
    AdaugaCampuri(t, T, "H200_valoare H201_valoare", 32);
    AdaugaCampuri(t, T, "VenitTotalFamilie VenitPerMembru", 24);
}

} // namespace

TabeleAncheta::TabeleAncheta()
{
    antet(ClientDataSet1);
    copii(Copii);
    altePersoane(ListaAltePersoaneMajore);
    locuinta(F_Client);
    // G1 to G29 are integers here and text in TabeleCerere.
    for (int i = 1; i <= 29; ++i)
        F_G_Folosinta.AddField(QStringLiteral("G%1").arg(i), I);
    venituri(H_Venituri);
    AdaugaCampuri(I_Ultima, I, "iBifa");
    AdaugaCampuri(I_Ultima, T, "inume iCont iBanca AziInLitere");
    // The width of 5000 applies to all four names in the string, not only to the last.
    AdaugaCampuri(Ultimele, T, "I j k L_motivatie", 5000);
    AdaugaCampuri(Ultimele, I, "l_se_acorda");
}

// Adds the one table the base does not know. The name given here is the one under which the report
// finds it, so it must agree with the page layout.
void TabeleAncheta::LeagaDe(report::Report &Raport) const
{
    TabeleFormular::LeagaDe(Raport);
    Raport.AddTable(QStringLiteral("frxDBDataset1"), Ultimele);
}

// Without the second step the findings of an earlier inquiry would stay in Ultimele and mix with
// the next one's.
void TabeleAncheta::Goleste()
{
    TabeleFormular::Goleste();
    Ultimele.Clear();
}
