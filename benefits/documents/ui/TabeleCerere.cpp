/*
 * Declares the columns of the tables from which application forms are printed, and offers a helper
 * that ticks one box out of a group. The constructor sets up the inherited tables, so a dialog
 * that holds this struct as a member can bind it to a report at once and append rows later. Income
 * fields take their names from the SloturiVenit entries; the other names are spelled out here, and
 * filling code must use the same spelling.
 */
#include "TabeleCerere.h"

#include "benefits/documents/TexteFormular.h"
#include "platform/report/Layout.h"

using report::FieldKind;

namespace {

constexpr FieldKind T = FieldKind::Text, I = FieldKind::Integer, B = FieldKind::Boolean, M = FieldKind::Money;

// Shares many names with the header table in TabeleAncheta, but not always the kind:
// CetatenieRomana and CetatenieUE are text here and Boolean there. Groups without a number use the
// default width of AdaugaCampuri.
void antet(report::DataTable &t)
{
    AdaugaCampuri(t, T, "DenumireUnitate nr_cerere DataCerere sex nume prenume CNP CetatenieRomana Tara_UE AltaTara TipBuletin "
                        "SeriaBuletin NrBuletin EliberatDeBuletin LaDataBuletin A2Strada A2Nr A2Bl A2Sc A2Ap A2Sector A2Localitate "
                        "A2Judet A2Telefon A2Mobil A2Fax A2Mail");
    AdaugaCampuri(t, I, "StareCivila");
    AdaugaCampuri(t, T, "StareCivilaAltele", 128);
    AdaugaCampuri(t, I, "StareScolara PrimesteAltaAsistenta SituatiaProfesionala");
    AdaugaCampuri(t, T, "SituatiaProfesionalaAltele", 128);
    AdaugaCampuri(t, I, "LucreazaInAfaraRomaniei PentruAcordarea");
    AdaugaCampuri(t, T, "DeclarUrmatoarele", 1024);
    AdaugaCampuri(t, T, "D1Nume D1Prenume D1CNP");
    AdaugaCampuri(t, I, "D1CetatenieRomana D1TaraUE");
    AdaugaCampuri(t, T, "D1AltaTara D1SerieBuletin D1NrBuletin D1EliberatDe D1LaDataBuletin D2Strada D2Nr D2Bl D2Sc D2Ap D2Sector "
                        "D2Localitate D2Judet D2Telefon D2Mobil D2Fax D2Mail");
    AdaugaCampuri(t, I, "D3ResedintaAfara");
    AdaugaCampuri(t, T, "D3AltaLocalitate D3AltaTara");
    AdaugaCampuri(t, I, "D4StareScolara D5PrimesteAltaAsistenta D6SituatiaProfesionala");
    AdaugaCampuri(t, T, "D6SituatiaProfesionalaAltele");
    AdaugaCampuri(t, I, "D7LucreazaAfara TipRaport");
    AdaugaCampuri(t, T, "A1BuletinEliberatLaData D1BuletinEliberatLaData Functie1 Functionar1 Functie2 Functionar2 Functie3 "
                        "Functionar3", 128);
    AdaugaCampuri(t, I, "A6StareCivila");
    AdaugaCampuri(t, T, "C2LucreazaInAfara_Tara", 512);
    // A single character is enough, since these two hold a code letter or digit and not a
    // description.
    AdaugaCampuri(t, T, "GradDizabilitate D8GradDizabilitate", 1);
    AdaugaCampuri(t, I, "NrAltePersoane");
    AdaugaCampuri(t, T, "Mobil Fax Mail D1TipBuletin NrTotalPersoaneAdulte NrTotalCopii AltaLocalitate CetatenieUE CetatenieTara "
                        "DeTest");
    AdaugaCampuri(t, I, "b_ajutor_social b_asf b_ajutor_incalzire");
    // TipDosar_, Are and Vrea each cover the same four benefits, with 416 standing for VMG and 277
    // for ASF. A further benefit would need a field in all three groups.
    AdaugaCampuri(t, B, "Reprezentant_NumePropriu Reprezentant_Familiei Reprezentant_Imputernicit TipDosar_416 TipDosar_277 "
                        "TipDosar_Incalzire TipDosar_SuplimentEnergie AreVMG AreASF AreIncalzire AreSuplimentEnergie VreaVMG "
                        "VreaASF VreaIncalzire VreaSuplimentEnergie");
    // Eight characters hold an amount such as 12345.67.
    AdaugaCampuri(t, T, "TotalVenitFamilie", 8);
    AdaugaCampuri(t, B, "titlular_a_lucrat_afara");
    AdaugaCampuri(t, T, "titlular_a_lucrat_afara_tara1 titlular_a_lucrat_afara_tara2 titlular_a_lucrat_afara_per1 "
                        "titlular_a_lucrat_afara_per2", 32);
    AdaugaCampuri(t, B, "d_a_lucrat_in_afara_tarii");
    AdaugaCampuri(t, T, "d_a_lucrat_afara_tara1 d_a_lucrat_afara_tara2 d_a_lucrat_afara_perioada1 d_a_lucrat_afara_perioada2", 32);
}

// umple in TCerere_SuplimentPrescolari writes these fields by name, one row per child, so the two
// lists must be changed together.
void copii(report::DataTable &t)
{
    AdaugaCampuri(t, T, "Nume Prenume");
    AdaugaCampuri(t, I, "Varsta");
    AdaugaCampuri(t, T, "CNP Scoala clasa");
    AdaugaCampuri(t, I, "RealizeazaVenituriDinMunca");
    AdaugaCampuri(t, T, "BeneficiazaDeAjutorDinTara TipActIdentitate ActIdentitateSerie ActIdentitateNr LocalitateScoala");
    // One Boolean per option lets a page bind a check box directly to a field. The options of a
    // group are independent columns, so the filling code has to see to it that only one is ticked.
    AdaugaCampuri(t, B, "RelatieRudenie_Natural RelatieRudenie_Adoptat RelatieRudenie_Plasament RelatieRudenie_Tutela "
                        "RelatieRudenie_Curatela RelatieRudenie_SpreAdo SituatiaScolara_FaraStudii SituatiaScolara_Prescolar "
                        "SituatiaScolara_Generala SituatiaScolara_Liceu GradDizabilitate_DA GradDizabilitate_NU "
                        "BenefDeAltAjSoc_NU BenefDeAltAjSoc_DARom BenefDeAltAjSoc_DA_UE BenefDeAltAjSoc_DA_NonUE "
                        "FrecventeazaGradinita");
}

// Describes the other adults, with the identity data as text and the answers mostly as Booleans.
void altePersoane(report::DataTable &t)
{
    AdaugaCampuri(t, T, "Nume Prenume CNP TipBuletin SerieBuletin NrBuletin BuletinEliberatDe BuletinEliberatLaData SeriePasaport "
                        "NrPasaport Localitate Strada Nr CodPostal Bloc Scara Etaj Ap OficiuPostal Telefon JudetNume");
    AdaugaCampuri(t, I, "ResedintaAfara TipAltaTara");
    AdaugaCampuri(t, T, "ResedintaAfara_AltaTara ResedintaAfara_Localitate SituatiaScolaraActDoveditor");
    AdaugaCampuri(t, I, "BeneficiazaDeAltaAsistenta");
    AdaugaCampuri(t, T, "BeneficiazaDeAltaAs_DinTara SituatiaProfesionala_Detalii LucreazaAfara_Tara");
    // Yes and no are separate fields, as in LucreazaAfara_Da and LucreazaAfara_nu, so an unknown
    // answer can leave both boxes empty. PersoanaNoua and PersoanaNoua_NOT likewise have to be set
    // as a pair.
    AdaugaCampuri(t, B, "LucreazaAfara_Da LucreazaAfara_nu SituatiaScolara_FaraStudii SituatiaScolara_Generale "
                        "SituatiaScolara_Medii SituatiaScolara_Superioare SituatiaProfesionala_FaraLoc SituatiaProfesionala_Somer "
                        "SituatiaProfesionala_Caznic SituatiaProfesionala_Salariat SituatiaProfesionala_Pensionar "
                        "SituatiaProfesionala_Indep SituatiaProfesionala_LAgr SituatiaProfesionala_LOca "
                        "SituatiaProfesionala_Elev SituatiaProfesionala_Student GradDizabilitate_DA GradDizabilitate_NU "
                        "PersoanaNoua PersoanaStearsa GradRudeniePartener GradRudeniePersAdulta GradRudenieCopil "
                        "PersoanaNoua_NOT Motiv_NouNascut Motiv_Deces Motiv_Casatorie Motiv_DespartitInFapt Motiv_Angajat "
                        "Motiv_MuncaInStrainatate Motiv_nemodificat");
}

// Keeps codes such as RegimJuridic beside Booleans such as RegJur_ProprietateBool. Nothing here
// derives one from the other, so both have to be filled.
void locuinta(report::DataTable &t)
{
    AdaugaCampuriLocuinte(t);
    AdaugaCampuri(t, I, "Institutionalizat NuAreLocuinta RegimJuridic");
    AdaugaCampuri(t, T, "RegimJuridicAltele");
    AdaugaCampuri(t, I, "TipIncalzireLocuinta PrimaParte ModDobandire");
    AdaugaCampuri(t, T, "ModDobandireAltele AsigurareSocietate AsigurareNrPolita IncalzireFurnizor IncalzireCodTitular", 256);
    // Kept apart from the group above because the two dates need 32 characters, not 256.
    AdaugaCampuri(t, T, "Asigurare_d_start Asigurare_d_stop", 32);
    // G2_1 to G2_75 are text, so the filling code decides how a value looks on paper.
    for (int i = 1; i <= 75; ++i)
        t.AddField(QStringLiteral("G2_%1").arg(i), T, 64);
    // Names may begin with a digit, as in 1CameraBool, because they are strings looked up at run
    // time and not C++ identifiers.
    AdaugaCampuri(t, B, "TipLocuinta_A TipLocuinta_B Asigurare_DA Asigurare_NU CasaCuCurteBool CasaFaraCurteBool "
                        "ApartamentLaBlocBool LocuintaSocialaBool LocuintaDeServiciuBool LocuintaDenecesitateBool "
                        "InstitutionalizatBool 1CameraBool 2CamereBool 3CamereBool 4CamereBool Peste4CamereBool "
                        "RegJur_ProprietateBool RegJur_InchiriereBool ModDob_CumparareBool ModDob_MostenireBool");
    AdaugaCampuri(t, T, "RegJur_Altele ModDob_Altele", 128);
    AdaugaCampuri(t, B, "EnergieElectricaBool GazeNaturaleBool CombLichidSolidBool EnElectricaBool");
}

} // namespace

TabeleCerere::TabeleCerere()
{
    antet(ClientDataSet1);
    copii(Copii);
    altePersoane(ListaAltePersoaneMajore);
    locuinta(F_Client);
    // Declares G1 to G29 as short text of up to 24 characters.
    for (int i = 1; i <= 29; ++i)
        F_G_Folosinta.AddField(QStringLiteral("G%1").arg(i), T, 24);
    H_Venituri.AddField(QStringLiteral("H0"), I);
    AdaugaCampuri(H_Venituri, T, "H_VenitLunarTotalFam H__VenitNetPers", 128);
    // A slot supplies both of its field names, one for the description and one for the amount.
    // Code that goes through the same slots therefore cannot drift from the columns declared here,
    // and a new slot gets its columns without a change in this loop.
    for (const SlotVenit &s : SloturiVenit()) {
        H_Venituri.AddField(s.Info(), T, 128);
        H_Venituri.AddField(s.Valoare(), T, 24);
    }
    AdaugaCampuri(I_Ultima, T, "inume iCont iBanca AziInLitere");
    // The payment method is three check boxes here, where the inquiry has the single integer
    // iBifa.
    AdaugaCampuri(I_Ultima, B, "MandatPostal ViramentBancar CaserieProprie");
}

// Numbers the fields upward from Primul and sets to true the one whose number equals Cod. With
// MandatPostal, ViramentBancar and CaserieProprie, Primul 1 and Cod 2, the comparisons are 2 == 1,
// 2 == 2 and 2 == 3, so only ViramentBancar is ticked. A Cod outside the range leaves the whole
// group unticked without an error.
void BifeazaUnul(report::DataTable &t, std::initializer_list<const char *> Campuri, int Cod, int Primul)
{
    int i = Primul;
    // i++ compares the current number before stepping on. The others are written as false, so a
    // repeated call on the same row also clears an earlier tick.
    for (const char *c : Campuri)
        t.Set(QString::fromLatin1(c), Cod == i++);
}
