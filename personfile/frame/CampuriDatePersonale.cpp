/*
 * Holds the personal file form as static tables, with small functions that turn stored values into
 * displayed ones. Campuri ties a control to its group, caption, row, column and kind; Elemente
 * gives a selector its items, and RanduriDetaliu links a selector's answer to the detail controls
 * that depend on it. The control name is the shared key, compared as an exact string, so a rename
 * has to be made in each table and list that uses it. Normalizeaza and RaspunsuriOferite change
 * the model, while IndexAfisat, IndexDaNu and IndexCetatenie only compute what to show. An
 * unanswered question is a negative number or an empty text.
 */
#include "personfile/frame/CampuriDatePersonale.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "datamodel/TabeleAdrese.h"

namespace CampuriDatePersonale {

using namespace UStructuriDate;
using UAsistentaInput::TInfoPersoana;
using UAsistentaInput::TPersoana_InFisaPersonala;

namespace {

// The three spaces on each side become part of the title, so a comparison with a group's title has
// to include them. The literal is read as UTF-8.
QString Pad(const char *t) { return QStringLiteral("   ") + QString::fromUtf8(t) + QStringLiteral("   "); }

template <class Row>
Coloana T(const char *n, QString Row::*m) { return Col(n, m); }
template <class Row>
Coloana I(const char *n, int Row::*m) { return Col(n, m); }

} // namespace

// The group names are the keys that the second value of each Campuri entry refers to. A field
// added there under a new group needs an entry here as well.
const std::vector<Grup> &Grupuri()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The other tables work the same way.
    static const std::vector<Grup> g{
        {"RzGroupBoxA1", Pad("A1. (Date personale ale solicitantului)"), 0},
        {"RzGroupBoxA2", Pad("A2 Date de contact ale solicitantului"), 0},
        {"RzGroupBoxAStrainatate", Pad("Daca a lucrat in afara tarii in ultimii 2 ani"), 0},
        {"RzGroupBoxA3", Pad("A3. Solicitantul are resedinta in afara Romaniei?"), 0},
        {"RzGroupBoxA4", Pad("A4. Starea civila a solicitantului"), 0},
        {"RzGroupBoxA5", Pad("A5. Situatia scolara a solicitantului"), 0},
        {"RzGroupBox39", Pad("A6. Cetatenie"), 0},
        {"RzGroupBoxA7", Pad("A7. Grad dizabilitate"), 0},
        {"RzGroupBoxB", Pad("B. Daca beneficiaza de unele drepturi de asistenta sociala"), 1},
        {"RzGroupBoxC1", Pad("C1. Situatia profesionala a solicitantului"), 2},
        {"RzGroupBoxC2", Pad("C2. Daca lucreaza in afara tarii"), 2},
        {"RzGroupBoxReprezentant", Pad("In calitate de reprezentant al"), 3},
        {"RzGroupBoxD1", Pad("D1. Date personale ale partenerului / persoanei indreptatite"), 4},
        {"RzGroupBoxD2", Pad("D2 Date de contact ale partenerului / persoanei indreptatite"), 4},
        {"RzGroupBoxD3", Pad("D3. Partenerul / persoana indreptatita are resedinta in afara Romaniei?"), 4},
        {"RzGroupBoxD4", Pad("D4. Situatia scolara a partenerului / persoanei indreptatite"), 4},
        {"RzGroupBoxD5",
         Pad("D5. Daca partenerul / persoana indreptatita beneficialza de unele drepturi de asistenta sociala"), 4},
        {"RzGroupBoxD6", Pad("D6. Situatia profesionala a partenerului / persoanei indreptatite"), 4},
        {"RzGroupBoxD7", Pad("D7. Daca partenerul / persoana indreptatita a lucrat in ultimii 2 ani in afara tarii"), 4},
        {"RzGroupBoxD8", Pad("D8. Grad de dizabilitate"), 4},
        {"RzGroupBoxDStrainatate", Pad("Daca a lucrat in afara tarii in ultimii 2 ani"), 4},
        {"RzGroupBoxFRegimJuridic", Pad("Regimul juridic al locuintei"), 6},
        {"RzGroupBoxFModDobandire", Pad("Mod dobandire locuinta"), 6},
        {"RzGroupBoxI", Pad("I. Mod de plata"), 9},
        {"RzGroupBoxObservatii", Pad("Observatii suplimentare"), 12},
    };
    return g;
}

// Sections A and D ask similar questions but store them differently, so handling cannot be carried
// over from one to the other by name alone. A2Localitate holds an id and D2Localitate the text
// itself; A2CodPostal holds an id and D2CodPostal the code as a number; A3ResedintaAfara stores a
// D or N text, while D3ResedintaAfara stores the index of the chosen item.
const std::vector<Camp> &Campuri()
{
    using P = TPERSOANE;
    using D = TPERSOANE_D;
    const Rand p = Rand::Persoana, d = Rand::D;
    // Two entries need special care. A2Judet has an empty Coloana, so it has no column of its own
    // to load or save. A6Cetatenie is of kind Index over a text column, and its index comes from
    // IndexCetatenie, which also needs A_CETATENIE_UE. Entries of kind DaNu end with the item
    // indices for yes and no, because the lists order them differently: A7GradDizabilitate has yes
    // at 2 and no at 1, D8GradDizabilitate has yes at 1 and no at 2.
    static const std::vector<Camp> c{
        // A1
        {"A1Nume", "RzGroupBoxA1", nullptr, "Nume:", p, T("NUME", &P::NUME), Fel::Text, 64},
        {"A1Prenume", "RzGroupBoxA1", nullptr, "Prenume:", p, T("PRENUME", &P::PRENUME), Fel::Text, 64},
        {"A1CNP", "RzGroupBoxA1", nullptr, "CNP:", p, T("CNP", &P::CNP), Fel::Text, 13},
        {"A1TipBuletin", "RzGroupBoxA1", nullptr, "Tip act identitate:", p, T("TIP_BULETIN", &P::TIP_BULETIN),
         Fel::TextElement},
        {"A1SerieBuletin", "RzGroupBoxA1", nullptr, "Serie:", p, T("SERIE_BULETIN", &P::SERIE_BULETIN), Fel::Text, 10},
        {"A1NrBuletin", "RzGroupBoxA1", nullptr, "NR:", p, T("NR_BULETIN", &P::NR_BULETIN), Fel::Text, 24},
        {"A1EliberatDe", "RzGroupBoxA1", nullptr, "Eliberat de:", p, T("BULETIN_ELIBERAT_DE", &P::BULETIN_ELIBERAT_DE),
         Fel::Text, 128},
        {"A1BuletinEliberatLaData", "RzGroupBoxA1", nullptr, "La data:", p,
         ColData("BULETIN_ELIBERAT_LA_DATA", &P::BULETIN_ELIBERAT_LA_DATA), Fel::Data},
        {"A1SeriePasaport", "RzGroupBoxA1", nullptr, "Pasaport: Serie:", p, T("SERIE_PASAPORT", &P::SERIE_PASAPORT),
         Fel::Text, 10},
        {"A1NurPasaport", "RzGroupBoxA1", nullptr, "Numar:", p, T("NR_PASAPORT", &P::NR_PASAPORT), Fel::Text, 24},
        // A2
        {"A2Judet", "RzGroupBoxA2", nullptr, "Judet:", p, Coloana{}, Fel::Id},
        {"A2Localitate", "RzGroupBoxA2", nullptr, "Localitate:", p, I("ID_LOCALITATE", &P::ID_LOCALITATE), Fel::Adresa},
        {"A2Strada", "RzGroupBoxA2", nullptr, "Strada:", p, I("ID_STRADA", &P::ID_STRADA), Fel::Adresa},
        {"A2Nr", "RzGroupBoxA2", nullptr, "Nr:", p, T("NR", &P::NR), Fel::Text, 10},
        {"A2CodPostal", "RzGroupBoxA2", nullptr, "Cod postal:", p, I("ID_COD_POSTAL", &P::ID_COD_POSTAL), Fel::Id},
        {"A2Bloc", "RzGroupBoxA2", nullptr, "Bloc:", p, T("BL", &P::BL), Fel::Text, 10},
        {"A2Scara", "RzGroupBoxA2", nullptr, "Scara:", p, T("SC", &P::SC), Fel::Text, 10},
        {"A2Etaj", "RzGroupBoxA2", nullptr, "Etaj:", p, T("ET", &P::ET), Fel::Text, 10},
        {"A2Apartament", "RzGroupBoxA2", nullptr, "Apartament:", p, T("AP", &P::AP), Fel::Text, 10},
        {"A2OficiuPostal", "RzGroupBoxA2", nullptr, "Oficiul postal:", p, T("OFICIUL_POSTAL", &P::OFICIUL_POSTAL),
         Fel::Text, 128},
        {"A2Telefon", "RzGroupBoxA2", nullptr, "Telefon:", p, T("TELEFON", &P::TELEFON), Fel::Text, 32},
        {"A2Mobil", "RzGroupBoxA2", nullptr, "Mobil:", p, T("MOBIL", &P::MOBIL), Fel::Text, 32},
        {"A2Fax", "RzGroupBoxA2", nullptr, "Fax:", p, T("FAX", &P::FAX), Fel::Text, 32},
        {"A2Mail", "RzGroupBoxA2", nullptr, "E-mail:", p, T("MAIL", &P::MAIL), Fel::Text, 32},
        // worked abroad (the captions cross the columns, as the stored data has it)
        {"RzEdit5", "RzGroupBoxAStrainatate", nullptr, "In perioada:", p,
         T("A_LUCRAT_IN_AFARA_TARA1", &P::A_LUCRAT_IN_AFARA_TARA1), Fel::Text, 32},
        {"RzEdit6", "RzGroupBoxAStrainatate", nullptr, "In tara:", p,
         T("A_LUCRAT_IN_AFARA_PERIOADA1", &P::A_LUCRAT_IN_AFARA_PERIOADA1), Fel::Text, 32},
        {"RzEdit7", "RzGroupBoxAStrainatate", nullptr, "In perioada:", p,
         T("A_LUCRAT_IN_AFARA_TARA2", &P::A_LUCRAT_IN_AFARA_TARA2), Fel::Text, 32},
        {"RzEdit8", "RzGroupBoxAStrainatate", nullptr, "In tara:", p,
         T("A_LUCRAT_IN_AFARA_PERIOADA2", &P::A_LUCRAT_IN_AFARA_PERIOADA2), Fel::Text, 32},
        // A3 to A7
        {"A3ResedintaAfara", "RzGroupBoxA3", nullptr, "", p, T("ADRESA_AFARA", &P::ADRESA_AFARA), Fel::DaNu, 0, 1, 0},
        {"A3TipStat", "RzGroupBoxA3", "Label25", "Statut tara:", p, I("TARA_UE", &P::TARA_UE), Fel::Index},
        {"A3AltaTara", "RzGroupBoxA3", "Label26", "Tara:", p, T("ALTA_TARA", &P::ALTA_TARA), Fel::Text, 64},
        {"A3AltaLocalitate", "RzGroupBoxA3", "Label56", "Localitatea:", p, T("ALTA_LOCALITATE", &P::ALTA_LOCALITATE),
         Fel::Text, 64},
        {"A4StareCivila", "RzGroupBoxA4", nullptr, "", p, I("STARE_CIVILA", &P::STARE_CIVILA), Fel::Index},
        {"A4Detalii", "RzGroupBoxA4", "Label27", "Detalii:", p, T("STARE_CIVILA_ALTA", &P::STARE_CIVILA_ALTA),
         Fel::Text, 128},
        {"A5SituatiaScolara", "RzGroupBoxA5", nullptr, "", p, I("SITUATIA_SCOLARA", &P::SITUATIA_SCOLARA), Fel::Index},
        {"A5ActDoveditor", "RzGroupBoxA5", "Label55", "Actul doveditor:", p,
         T("SITUATIA_SCOLARA_ACT_DOVEDITOR", &P::SITUATIA_SCOLARA_ACT_DOVEDITOR), Fel::Text, 64},
        {"A6Cetatenie", "RzGroupBox39", nullptr, "", p, T("A_CETATENIE_ROMANA", &P::A_CETATENIE_ROMANA), Fel::Index},
        {"A6Tara", "RzGroupBox39", "Label181", "Tara:", p, T("A_CETATENIE_TARA", &P::A_CETATENIE_TARA), Fel::Text, 64},
        {"A7GradDizabilitate", "RzGroupBoxA7", nullptr, "", p, T("GRAD_DIZABILITATE", &P::GRAD_DIZABILITATE), Fel::DaNu,
         0, 2, 1},
        // B
        {"BBeneficiazaDeAltaAsistenta", "RzGroupBoxB", nullptr, "", Rand::B,
         I("BENEFICIAZA_DE_ALTA_ASISTENTA", &TPERSOANE_B::BENEFICIAZA_DE_ALTA_ASISTENTA), Fel::Index},
        {"BAltaTara", "RzGroupBoxB", "Label57", "Din tara:", Rand::B,
         T("BENEFICIAZA_DE_ALTA_AS_TARA", &TPERSOANE_B::BENEFICIAZA_DE_ALTA_AS_TARA), Fel::Text, 64},
        {"RzCheckBox2", "RzGroupBoxB", nullptr, "Ajutor social", Rand::B,
         T("B_AJUTOR_SOCIAL", &TPERSOANE_B::B_AJUTOR_SOCIAL), Fel::Bifa},
        {"RzCheckBox3", "RzGroupBoxB", nullptr, "ASF", Rand::B, T("B_ASF", &TPERSOANE_B::B_ASF), Fel::Bifa},
        {"RzCheckBox4", "RzGroupBoxB", nullptr, "Ajutorul de incalzire", Rand::B,
         T("B_AJUTOR_INCALZIRE", &TPERSOANE_B::B_AJUTOR_INCALZIRE), Fel::Bifa},
        // C
        {"C1SituatiaProfesionala", "RzGroupBoxC1", nullptr, "", Rand::C,
         I("SITUATIA_PROFESIONALA", &TPERSOANE_C::SITUATIA_PROFESIONALA), Fel::Index},
        {"C1Detalii", "RzGroupBoxC1", "Label28", "Detalii:", Rand::C,
         T("SITUATIA_PROFESIONALA_ALTELE", &TPERSOANE_C::SITUATIA_PROFESIONALA_ALTELE), Fel::Text, 128},
        {"C2LucreazaInAfaraTarii", "RzGroupBoxC2", nullptr, "", Rand::C,
         I("LUCREAZA_IN_AFARA_TARII", &TPERSOANE_C::LUCREAZA_IN_AFARA_TARII), Fel::Index},
        {"C2AltaTara", "RzGroupBoxC2", "Label58", "Tara:", Rand::C,
         T("LUCREAZA_IN_AFARA_TARII_TARA", &TPERSOANE_C::LUCREAZA_IN_AFARA_TARII_TARA), Fel::Text, 64},
        {"InCalitateDeReprezentantAl", "RzGroupBoxReprezentant", nullptr, "", p,
         I("IN_CALITATE_DE_REPREZENTANT_AL", &P::IN_CALITATE_DE_REPREZENTANT_AL), Fel::Index},
        // D1, D2
        {"D1Nume", "RzGroupBoxD1", nullptr, "Nume:", d, T("D1_NUME", &D::D1_NUME), Fel::Text, 64},
        {"D1Prenume", "RzGroupBoxD1", nullptr, "Prenume:", d, T("D1_PRENUME", &D::D1_PRENUME), Fel::Text, 64},
        {"D1CNP", "RzGroupBoxD1", nullptr, "CNP:", d, T("D1_CNP", &D::D1_CNP), Fel::Text, 13},
        {"D1TipBuletin", "RzGroupBoxD1", nullptr, "Tip act identitate:", d,
         T("D1_TIP_ACT_IDENTITATE", &D::D1_TIP_ACT_IDENTITATE), Fel::TextElement},
        {"D1SerieBuletin", "RzGroupBoxD1", nullptr, "Serie:", d,
         T("D1_ACT_IDENTITIATE_SERIA", &D::D1_ACT_IDENTITIATE_SERIA), Fel::Text, 10},
        {"D1NrBuletin", "RzGroupBoxD1", nullptr, "NR:", d, T("D1_ACT_IDENTITATE_NR", &D::D1_ACT_IDENTITATE_NR),
         Fel::Text, 24},
        {"D1EliberatDe", "RzGroupBoxD1", nullptr, "Eliberat de:", d,
         T("D1_ACT_IDENTITATE_ELIBERAT_DE", &D::D1_ACT_IDENTITATE_ELIBERAT_DE), Fel::Text, 24},
        {"D1BuletinEliberatLaData", "RzGroupBoxD1", nullptr, "La data:", d,
         ColData("D1_BULETI_ELIBERAT_LA_DATA", &D::D1_BULETI_ELIBERAT_LA_DATA), Fel::Data},
        {"D1SeriePasaport", "RzGroupBoxD1", nullptr, "Pasaoprt: Serie:", d, T("D1_SERIE_PASAPORT", &D::D1_SERIE_PASAPORT),
         Fel::Text, 10},
        {"D1NumarPasaport", "RzGroupBoxD1", nullptr, "Numar:", d, T("D1_NR_PASAPORT", &D::D1_NR_PASAPORT), Fel::Text, 24},
        {"D2Judet", "RzGroupBoxD2", nullptr, "Judet:", d, I("D2_ID_JUDET", &D::D2_ID_JUDET), Fel::Id},
        {"D2Localitate", "RzGroupBoxD2", nullptr, "Localitate:", d, T("D2_LOCALITATE", &D::D2_LOCALITATE), Fel::Text, 128},
        {"D2Strada", "RzGroupBoxD2", nullptr, "Strada:", d, T("D2_STRADA", &D::D2_STRADA), Fel::Text, 128},
        {"D2Nr", "RzGroupBoxD2", nullptr, "Nr:", d, T("D2_NR", &D::D2_NR), Fel::Text, 10},
        {"D2CodPostal", "RzGroupBoxD2", nullptr, "Cod postal:", d, I("D2_COD_POSTAL", &D::D2_COD_POSTAL),
         Fel::IntregText, 11},
        {"D2Bloc", "RzGroupBoxD2", nullptr, "Bloc:", d, T("D2_BLOC", &D::D2_BLOC), Fel::Text, 10},
        {"D2Scara", "RzGroupBoxD2", nullptr, "Scara:", d, T("D2_SCARA", &D::D2_SCARA), Fel::Text, 10},
        {"D2Etaj", "RzGroupBoxD2", nullptr, "Etaj:", d, T("D2_ETAJ", &D::D2_ETAJ), Fel::Text, 10},
        {"D2Apartament", "RzGroupBoxD2", nullptr, "Apartament:", d, T("D2_APARTAMEN", &D::D2_APARTAMEN), Fel::Text, 10},
        {"D2OficiuPostal", "RzGroupBoxD2", nullptr, "Oficiul postal:", d, T("D2_OFICIU_POSTAL", &D::D2_OFICIU_POSTAL),
         Fel::Text, 128},
        {"D2Telefon", "RzGroupBoxD2", nullptr, "Telefon:", d, T("D2_TELEFON", &D::D2_TELEFON), Fel::Text, 32},
        // D3 to D8
        {"D3ResedintaAfara", "RzGroupBoxD3", nullptr, "", d, I("D3_RESEDINTA_AFARA", &D::D3_RESEDINTA_AFARA), Fel::Index},
        {"D3TipStat", "RzGroupBoxD3", "Label50", "Statut tara:", d,
         I("D3_STATUT_AFARA__ALTA_TARA", &D::D3_STATUT_AFARA__ALTA_TARA), Fel::Index},
        {"D3AltaTara", "RzGroupBoxD3", "Label51", "Tara:", d, T("D3_TARA", &D::D3_TARA), Fel::Text, 64},
        {"D3AltaLocalitate", "RzGroupBoxD3", "Label61", "Localitatea:", d, T("D3_ALTA_LOCALITATE", &D::D3_ALTA_LOCALITATE),
         Fel::Text, 64},
        {"D4SituatiaScolara", "RzGroupBoxD4", nullptr, "", d, I("D4_SITUATIA_SCOLARA", &D::D4_SITUATIA_SCOLARA), Fel::Index},
        {"D4ActDoveditor", "RzGroupBoxD4", "Label54", "Actul doveditor:", d, T("D4_ACT_DOVEDITOR", &D::D4_ACT_DOVEDITOR),
         Fel::Text, 64},
        {"D5BeneficiazaDeAltaAsistenta", "RzGroupBoxD5", nullptr, "", d,
         I("D5_BENEFICIAZA_DE_ALTA_AS", &D::D5_BENEFICIAZA_DE_ALTA_AS), Fel::Index},
        {"D5AltaTara", "RzGroupBoxD5", "Label62", "Din tara:", d,
         T("D5_TARA_ALTA_ASISTENTA", &D::D5_TARA_ALTA_ASISTENTA), Fel::Text, 64},
        {"D6SituatiaProfesionala", "RzGroupBoxD6", nullptr, "", d,
         I("D6_SITUATIA_PROFESIONALA", &D::D6_SITUATIA_PROFESIONALA), Fel::Index},
        {"D6Detalii", "RzGroupBoxD6", "Label53", "Detalii:", d, T("D6_DETALII", &D::D6_DETALII), Fel::Text, 128},
        {"D7LucreazaInAfaraTarii", "RzGroupBoxD7", nullptr, "", d, I("D7_LUCREAZA_AFARA", &D::D7_LUCREAZA_AFARA),
         Fel::Index},
        {"D7AltaTara", "RzGroupBoxD7", "Label63", "Tara:", d, T("D7_TARA", &D::D7_TARA), Fel::Text, 64},
        {"D8GradDizabilitate", "RzGroupBoxD8", nullptr, "", d, T("D1_GRAD_DIZABILITATE", &D::D1_GRAD_DIZABILITATE),
         Fel::DaNu, 0, 1, 2},
        {"RzEdit9", "RzGroupBoxDStrainatate", nullptr, "In perioada:", d,
         T("A_LUCRAT_IN_AFARA_TARA1", &D::A_LUCRAT_IN_AFARA_TARA1), Fel::Text, 32},
        {"RzEdit10", "RzGroupBoxDStrainatate", nullptr, "In tara:", d,
         T("A_LUCRAT_IN_AFARA_PERIOADA1", &D::A_LUCRAT_IN_AFARA_PERIOADA1), Fel::Text, 32},
        {"RzEdit11", "RzGroupBoxDStrainatate", nullptr, "In perioada:", d,
         T("A_LUCRAT_IN_AFARA_TARA2", &D::A_LUCRAT_IN_AFARA_TARA2), Fel::Text, 32},
        {"RzEdit12", "RzGroupBoxDStrainatate", nullptr, "In tara:", d,
         T("A_LUCRAT_IN_AFARA_PERIOADA2", &D::A_LUCRAT_IN_AFARA_PERIOADA2), Fel::Text, 32},
        // F, the two free texts; their answer buttons are the housing section's
        {"RzEdit3", "RzGroupBoxFRegimJuridic", nullptr, "Regim juridic, altele:", Rand::F,
         T("F_REGIM_JURIDIC_ALTELE", &TPERSOANE_F::F_REGIM_JURIDIC_ALTELE), Fel::Text, 256},
        {"RzEdit4", "RzGroupBoxFModDobandire", nullptr, "Mod dobandire, altele:", Rand::F,
         T("F_MOD_DOBANDIRE_ALTELE", &TPERSOANE_F::F_MOD_DOBANDIRE_ALTELE), Fel::Text, 256},
        // I
        {"IModPlata", "RzGroupBoxI", nullptr, "", p, I("MOD_PLATA", &P::MOD_PLATA), Fel::Index},
        {"INumeTitularCont", "RzGroupBoxI", "Label22", "Nume titular cont:", p, T("TITULAR_CONT", &P::TITULAR_CONT),
         Fel::Text, 128},
        {"INumarCont", "RzGroupBoxI", "Label23", "Numar cont:", p, T("NUMAR_CONT", &P::NUMAR_CONT), Fel::Text, 128},
        {"IBanca", "RzGroupBoxI", "Label24", "Banca:", p, T("BANCA", &P::BANCA), Fel::Text, 128},
        {"RzMemo1", "RzGroupBoxObservatii", nullptr, "", p, T("OBSERVATII", &P::OBSERVATII), Fel::Text, 5000},
    };
    return c;
}

// Scans the table in order and compares the whole name, case included. The result points into the
// static table, so it stays valid and must not be deleted.
const Camp *CautaCamp(const QString &control)
{
    for (const Camp &c : Campuri())
        if (control == QLatin1String(c.Control))
            return &c;
    // A control that is not a field of the table, such as a button, ends here, so callers have to
    // check for null.
    return nullptr;
}

// The position of an item is what an Index field stores, so reordering one of these lists or
// inserting into it changes the meaning of rows already saved. It would also upset the numbers in
// RanduriDetaliu and the yes and no indices in Campuri.
QStringList Elemente(const QString &control)
{
    using namespace ListeCoduriPersoana;
    // True when the control is one of the names given, which lets an applicant's selector and the
    // partner's share one list where their answers match.
    auto este = [&control](std::initializer_list<const char *> nume) {
        for (const char *n : nume)
            if (control == QLatin1String(n))
                return true;
        return false;
    };
    if (este({"A1TipBuletin", "D1TipBuletin"}))
        return TipuriActIdentitate();
    // The two share the items although A3 stores D or N and D3 stores the index. Item 0 is a real
    // answer here, not a prompt, which is why ArePrompt leaves both out.
    if (este({"A3ResedintaAfara", "D3ResedintaAfara"}))
        return NuDa();
    if (este({"A3TipStat", "D3TipStat"}))
        return StatutTara();
    if (este({"A4StareCivila"}))
        return StareCivila();
    if (este({"A5SituatiaScolara", "D4SituatiaScolara"}))
        return SituatieScolara();
    // The item order must match IndexCetatenie: 0 prompt, 1 Romanian, 2 another EU citizenship, 3
    // any other.
    if (este({"A6Cetatenie"}))
        return Cetatenie();
    // Applicant and partner need separate lists, since yes and no stand in opposite order in them.
    // Sharing one would show a stored D as no for one of the two.
    if (este({"A7GradDizabilitate"}))
        return GradDizabilitateSolicitant();
    if (este({"D8GradDizabilitate"}))
        return GradDizabilitatePartener();
    if (este({"BBeneficiazaDeAltaAsistenta", "D5BeneficiazaDeAltaAsistenta"}))
        return AltaAsistenta();
    // Kept apart from the partner's list: the item that asks for details is number 9 here and
    // number 11 for D6SituatiaProfesionala, as RanduriDetaliu has it.
    if (este({"C1SituatiaProfesionala"}))
        return SituatieProfesionalaSolicitant();
    if (este({"D6SituatiaProfesionala"}))
        return SituatieProfesionalaPartener();
    if (este({"C2LucreazaInAfaraTarii", "D7LucreazaInAfaraTarii"}))
        return LucreazaInStrainatate();
    if (este({"InCalitateDeReprezentantAl"}))
        return CalitateSolicitant();
    if (este({"IModPlata"}))
        return ModPlata();
    // Text fields such as A1Nume get an empty list, and so do A2Judet, D2Judet and A2CodPostal,
    // whose choices do not come from this function.
    return {};
}

// Each row names a selector, a comparison with an item index, and the detail controls that go with
// it. The index counts the items of Elemente, prompt included. For example A6Cetatenie has Peste
// 1: a citizen of another EU state gets index 2 from IndexCetatenie, which is above 1, so A6Tara
// applies; a Romanian citizen gets 1 and it does not.
const std::vector<RandDetaliu> &RanduriDetaliu()
{
    using R = RandDetaliu;
    // A and D differ here too, so a change to one side does not carry over. The residence question
    // tests Diferit 0 for the applicant and Egal 1 for the partner, and the second control list is
    // empty for A5SituatiaScolara but filled for D4SituatiaScolara.
    static const std::vector<RandDetaliu> r{
        {"A3ResedintaAfara", R::Diferit, 0, {"A3TipStat", "A3AltaTara", "A3AltaLocalitate"}, {}, 67, 43},
        {"A4StareCivila", R::Egal, 7, {"A4Detalii"}, {"A4Detalii"}, 0, 0},
        {"A5SituatiaScolara", R::Peste, 1, {"A5ActDoveditor"}, {}, 67, 43},
        {"A6Cetatenie", R::Peste, 1, {"A6Tara"}, {"A6Tara"}, 67, 43},
        {"C1SituatiaProfesionala", R::Egal, 9, {"C1Detalii"}, {"C1Detalii"}, 67, 43},
        {"C2LucreazaInAfaraTarii", R::Egal, 1, {"C2AltaTara"}, {"C2AltaTara"}, 67, 43},
        {"D3ResedintaAfara", R::Egal, 1, {"D3TipStat", "D3AltaTara", "D3AltaLocalitate"}, {}, 64, 43},
        {"D4SituatiaScolara", R::Peste, 1, {"D4ActDoveditor"}, {"D4ActDoveditor"}, 60, 43},
        {"D5BeneficiazaDeAltaAsistenta", R::Egal, 3, {"D5AltaTara"}, {"D5AltaTara"}, 60, 43},
        {"D6SituatiaProfesionala", R::Egal, 11, {"D6Detalii"}, {"D6Detalii"}, 60, 43},
        {"D7LucreazaInAfaraTarii", R::Egal, 1, {"D7AltaTara"}, {"D7AltaTara"}, 60, 43},
        {"IModPlata", R::Egal, 2, {"INumeTitularCont", "INumarCont", "IBanca"},
         {"INumeTitularCont", "INumarCont", "IBanca"}, 0, 0},
    };
    return r;
}

// Finds the row by its selector, not by a detail control: A4StareCivila is found, A4Detalii is
// not.
const RandDetaliu *CautaRandDetaliu(const QString &selector)
{
    for (const RandDetaliu &r : RanduriDetaliu())
        if (selector == QLatin1String(r.Selector))
            return &r;
    // Null is a normal result for a selector without details, such as A7GradDizabilitate.
    return nullptr;
}

QString Tabela(Rand r)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators will point
    // here when Rand gains a value. RandModel needs the same new case.
    switch (r) {
    case Rand::Persoana: return TPERSOANE::Descriere().Tabela;
    case Rand::B: return TPERSOANE_B::Descriere().Tabela;
    case Rand::C: return TPERSOANE_C::Descriere().Tabela;
    case Rand::D: return TPERSOANE_D::Descriere().Tabela;
    case Rand::F: return TPERSOANE_F::Descriere().Tabela;
    }
    return {};
}

// Returns the model's own row, so a write through the reference changes the person being edited. A
// field's column belongs to the row type its Rand names, so the row and the column must be taken
// from the same Camp. The pointers are followed without a check: Persoana must be set, and for B,
// C, D and F also InfoPersoana and the row in question.
RandBaza &RandModel(TPersoana_InFisaPersonala &m, Rand r)
{
    switch (r) {
    case Rand::Persoana: return *m.Persoana;
    case Rand::B: return *m.InfoPersoana->PERSOANE_B;
    case Rand::C: return *m.InfoPersoana->PERSOANE_C;
    case Rand::D: return *m.InfoPersoana->PERSOANE_D;
    case Rand::F: return *m.InfoPersoana->PERSOANE_F;
    }
    // Not reached for the five values above; it only gives the function a result on every path.
    return *m.Persoana;
}

// Prepares a model for display and changes it in place. For a new person, known by the id -1, a
// negative answer becomes 0, the prompt item: STARE_CIVILA goes from -1 to 0, while a value
// already at 3 stays 3. Persoana, InfoPersoana and its B, C and D rows must exist, as they are
// followed without a check.
void Normalizeaza(TPersoana_InFisaPersonala &m)
{
    TPERSOANE &p = *m.Persoana;
    TInfoPersoana &info = *m.InfoPersoana;
    // A stored person keeps every answer as stored until the clerk gives one: an unanswered question shows
    // its prompt or nothing, and the save writes no answer nobody gave. A new person starts from the prompts.
    if (p.ID_PERSOANA == -1)
        for (int *v : {&p.STARE_CIVILA, &p.SITUATIA_SCOLARA, &info.PERSOANE_B->BENEFICIAZA_DE_ALTA_ASISTENTA,
                       &info.PERSOANE_C->SITUATIA_PROFESIONALA, &p.IN_CALITATE_DE_REPREZENTANT_AL, &p.MOD_PLATA})
            if (*v < 0)
                *v = 0;
    // This stands outside the test for a new person, so a stored person with an empty value gets
    // "1" as well. A value already present is kept.
    if (info.PERSOANE_D->D_TITULARUL_ESTE_SINGUR.isEmpty())
        info.PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("1");
}

// Writes default answers into the model, each only where nothing is stored, so a second call
// changes nothing more. It does not look at ID_PERSOANA: the caller decides for whom it runs, and
// on a stored person it would turn unanswered questions into answers that a save could write.
void RaspunsuriOferite(TPersoana_InFisaPersonala &m)
{
    TPERSOANE &p = *m.Persoana;
    if (p.TIP_BULETIN.isEmpty())
        p.TIP_BULETIN = QStringLiteral("BI");
    // Both columns are set together because the citizenship selector is derived from the pair.
    // With D and N, IndexCetatenie gives 1, the Romanian item, and A6Tara does not apply.
    if (p.A_CETATENIE_ROMANA.isEmpty()) {
        p.A_CETATENIE_ROMANA = QStringLiteral("D");
        p.A_CETATENIE_UE = QStringLiteral("N");
    }
    if (p.A_LUCRAT_IN_AFARA_TARII < 0)
        p.A_LUCRAT_IN_AFARA_TARII = 0;
    if (p.ADRESA_AFARA.isEmpty())
        p.ADRESA_AFARA = QStringLiteral("N");
    // With N the selector shows item 1 of its list; left empty, IndexDaNu would give 0, the
    // prompt.
    if (p.GRAD_DIZABILITATE.isEmpty())
        p.GRAD_DIZABILITATE = QStringLiteral("N");
    // The answer no is 2 in this list, since 0 is the prompt and 1 is the answer that goes with
    // C2AltaTara in RanduriDetaliu. Writing 0 here would leave the question looking unanswered.
    if (m.InfoPersoana->PERSOANE_C->LUCREAZA_IN_AFARA_TARII < 0)
        m.InfoPersoana->PERSOANE_C->LUCREAZA_IN_AFARA_TARII = 2;   // "Nu"
}

// Names the selectors whose item 0 is a prompt and not an answer. The identity document, residence
// abroad and country status selectors are left out, so that an empty value shows no selection
// there instead of a first item that reads as an answer. A new selector with a prompt must be
// added here, or its unanswered state shows as blank.
bool ArePrompt(const QString &control)
{
    for (const char *c : {"A4StareCivila", "A5SituatiaScolara", "A6Cetatenie", "A7GradDizabilitate",
                          "BBeneficiazaDeAltaAsistenta", "C1SituatiaProfesionala", "C2LucreazaInAfaraTarii",
                          "InCalitateDeReprezentantAl", "IModPlata", "D4SituatiaScolara",
                          "D5BeneficiazaDeAltaAsistenta", "D6SituatiaProfesionala", "D7LucreazaInAfaraTarii",
                          "D8GradDizabilitate"})
        if (control == QLatin1String(c))
            return true;
    return false;
}

// Chooses the item for a stored index without changing the model. A stored -1 gives 0 for
// A5SituatiaScolara, which has a prompt, and -1 for D3ResedintaAfara, where 0 would claim the
// answer no. In a Qt combo box the index -1 means no selection.
int IndexAfisat(const QString &control, int stocat)
{
    // There is no upper limit here: a stored index beyond the end of the list is returned as it
    // is.
    if (stocat >= 0)
        return stocat;
    return ArePrompt(control) ? 0 : -1;
}

// Turns a stored D or N into an item index with the two positions kept in the field's entry. For
// A7GradDizabilitate, D gives 2, N gives 1 and an empty text gives 0, the prompt. For
// A3ResedintaAfara, D gives 1, N gives 0 and an empty text gives -1, since that list has no
// prompt.
int IndexDaNu(const Camp &c, const QString &stocat)
{
    if (stocat.isEmpty())
        return ArePrompt(QLatin1String(c.Control)) ? 0 : -1;
    // Only an exact "D" counts as yes; any other text that is not empty, a lower-case d included,
    // shows as no.
    return stocat == QLatin1String("D") ? c.IndexDa : c.IndexNu;
}

// Folds two stored columns into one of four items. The order of the tests matters: ue is looked at
// only once romana is filled and is not D, so D with any ue gives 1. N with D gives 2, and N with
// N or with an empty ue gives 3.
int IndexCetatenie(const QString &romana, const QString &ue)
{
    if (romana.isEmpty())
        return 0;
    if (romana == QLatin1String("D"))
        return 1;
    return ue == QLatin1String("D") ? 2 : 3;
}

// Collects only the parts that are filled and joins them at the end, so a missing part leaves no
// stray comma. A row with no CNP, the kind BI, series AB and number 123456 gives "TIP ACT
// IDENTITATE: buletin, SERIA: AB, NR: 123456". If all four are empty the result is an empty text.
QString TextActIdentitate(const TPERSOANE &p)
{
    QStringList parti;
    if (!p.CNP.isEmpty())
        parti << p.CNP;
    // the form stores "BI"; older rows hold "B.I."; a kind never given is not named
    if (p.TIP_BULETIN == QLatin1String("B.I.") || p.TIP_BULETIN == QLatin1String("BI"))
        parti << QStringLiteral("TIP ACT IDENTITATE: buletin");
    else if (!p.TIP_BULETIN.isEmpty())
        parti << QStringLiteral("TIP ACT IDENTITATE: carte de identitate");
    // Series and number do not depend on the kind: they are listed even when the kind was never
    // given.
    if (!p.SERIE_BULETIN.isEmpty())
        parti << QStringLiteral("SERIA: ") + p.SERIE_BULETIN;
    if (!p.NR_BULETIN.isEmpty())
        parti << QStringLiteral("NR: ") + p.NR_BULETIN;
    return parti.join(QStringLiteral(", "));
}

// For the name Cluj and the code CJ this gives "Cluj (CJ)". The brackets are added even when the
// code is empty.
QString TextJudet(const TJUDETE &j) { return j.DENUMIRE + QStringLiteral(" (") + j.COD_JUDET + QLatin1Char(')'); }

QString TextCodPostal(const TCODURI_POSTALE &c)
{
    // The range of house numbers is shown only when both ends are given, 0 standing for none. Code
    // 400001 with 1 and 15 gives "400001(1 - 15)"; with 1 and 0 it gives just "400001".
    if (c.DE_LA_NR != 0 && c.LA_NR != 0)
        return QStringLiteral("%1(%2 - %3)").arg(c.COD_POSTAL).arg(c.DE_LA_NR).arg(c.LA_NR);
    return QString::number(c.COD_POSTAL);
}

// Takes the CNP column and a fixed 22 off the list's width and halves the rest. A list of 400 with
// a CNP column of 100 gives (400 - 22 - 100) / 2 = 139; at 401 it is still 139, because integer
// division drops the odd unit. The list has to be at least 22 wider than the CNP column, or the
// result can turn negative.
int LatimeColoanaNumeCopii(int latimeLista, int latimeCNP) { return (latimeLista - 22 - latimeCNP) / 2; }

} // namespace CampuriDatePersonale
