/*
 * Seeds two tables that carry fixed rows: reports with their number of signature boxes, and access
 * sections with their group. Both are kept as static lists tagged with a code, and
 * ScrieRapoarteSiSectiunileCodului filters them by the code it gets, so adding a seed row means
 * adding a line to a list. Report rows go through scrieRaport, which picks the number in the way
 * the row asks for, while section rows go to AdaugaSectiuneAcces. List order matters in both: it
 * fixes the report numbers and puts groups ahead of their members. The two remaining functions
 * correct single rows after seeding.
 */
#include "RapoarteSiSectiuni.h"

#include "UnelteCoduri.h"
#include "schema/runonce/CoduriRulareUnica.h"

#include <vector>

namespace schema::valori {

namespace {

// How a report row gets its number.
enum class Numar {
    GeneratorCitit,    // gen_id(g_id_raport, 1) read first, then the insert
    // The maximum is read again for each row, so the six rows of code 23 get consecutive numbers:
    // with 9 as the largest they become 10 to 15.
    MaximPlusUnu,      // largest number + 1, 1 on an empty table; the generator does not move
    // After the reset to 101 the next gen_id(G_ID_RAPORT, 1) returns 102, so a GeneratorInInsert
    // row that follows directly gets 102 and the one after it 103.
    Fix101,            // 101, then the generator is set to 101
    GeneratorInInsert, // gen_id inside the insert
};

// One seeded report. Several rows may share a code, and they are then written in list order.
struct Raport
{
    int cod;
    const char *denumire;
    // Stored as TIP_SEMNATURI, the number of signature boxes; the list uses 1 to 3.
    int semnaturi;
    Numar numar;
    // True when the row also fills UTILIZATOR and CALCULATOR with IdentitateAutomat; false leaves
    // both columns out of the insert, so they take whatever the table gives them.
    bool automat;
};

// Names never checked before insert: after code 115 two rows are named "Anexa 17" (2 and 1 boxes), as shipped.
const std::vector<Raport> &rapoarte()
{
    // Built once, on the first call, and shared by later calls. Keep the names in plain ASCII:
    // they are converted with fromLatin1, which would turn a UTF-8 letter with diacritics into two
    // wrong characters.
    static const std::vector<Raport> t = {
        {1, "Fisa de calcul", 1, Numar::GeneratorCitit, false},
        {1, "Dispozitia primarului", 2, Numar::GeneratorCitit, false},
        {3, "Anexa 7", 2, Numar::GeneratorCitit, false},
        {4, "Anexa 8", 2, Numar::GeneratorCitit, false},
        {5, "Ancheta sociala", 1, Numar::GeneratorCitit, false},
        {6, "Anexa 10", 1, Numar::GeneratorCitit, false},
        {7, "Dispozitia de suspendare a dreptului", 2, Numar::GeneratorCitit, false},
        {8, "Cerere alocatii", 1, Numar::GeneratorCitit, false},
        {22, "Anexa 17", 2, Numar::MaximPlusUnu, false},
        {23, "Cerere VMG", 3, Numar::MaximPlusUnu, false},
        {23, "Cerere ASF", 3, Numar::MaximPlusUnu, false},
        {23, "Cerere incalzire", 3, Numar::MaximPlusUnu, false},
        {23, "Ancheta VMG", 1, Numar::MaximPlusUnu, false},
        {23, "Ancheta ASF", 1, Numar::MaximPlusUnu, false},
        {23, "Ancheta incalzire", 1, Numar::MaximPlusUnu, false},
        {25, "Dispozitie acordare ajutor incalzire", 2, Numar::MaximPlusUnu, false},
        {32, "Avertizare varsta copii", 3, Numar::Fix101, false},
        {33, "Avertizare expirare adeverinte finante", 3, Numar::GeneratorInInsert, false},
        {34, "Avertizare expirare adeverinte fortele de munca", 3, Numar::GeneratorInInsert, false},
        {73, "Persoanele apte de munca si activitatile prestate pentru luna ...", 2, Numar::GeneratorInInsert, false},
        {74, "Borderou disozitii/schimbare titular/repunere in plata/modificare cuantum/suspendare drept/incetare drept VMG",
         2, Numar::GeneratorInInsert, false},
        {102, "Anexa 3", 3, Numar::GeneratorCitit, true},
        {103, "Anexa 4", 3, Numar::GeneratorCitit, true},
        {104, "Anexa 5", 3, Numar::GeneratorCitit, true},
        {105, "Anexa 6", 3, Numar::GeneratorCitit, true},
        {107, "Anexa 14", 3, Numar::GeneratorCitit, true},
        {108, "Anexa Nr. 1a", 2, Numar::GeneratorCitit, true},
        {108, "Anexa Nr. 1b", 2, Numar::GeneratorCitit, true},
        {108, "Anexa Nr. 1c", 2, Numar::GeneratorCitit, true},
        {108, "Anexa Nr. 1d", 2, Numar::GeneratorCitit, true},
        {115, "Anexa 13", 1, Numar::GeneratorInInsert, true},
        {115, "Anexa 17", 1, Numar::GeneratorInInsert, true},
    };
    return t;
}

const QString TabelaRapoarte = QStringLiteral("SEMNATURI_PE_RAPOARTE");

// Inserts one report. The GeneratorInInsert case needs its own SQL, because Insereaza binds each
// value as a parameter and cannot place a gen_id expression in the values list. The other three
// cases know the number beforehand and share Insereaza.
void scrieRaport(db::Query &Q, const Raport &r)
{
    const Coloane valori{{QStringLiteral("DENUMIRE_RAPORT"), QString::fromLatin1(r.denumire)},
                         {QStringLiteral("TIP_SEMNATURI"), r.semnaturi}};
    switch (r.numar) {
    case Numar::GeneratorInInsert: {
        // The two strings must list columns and values in the same order. Placeholders carry the
        // column names, which lets the loop below bind them by c.nume.
        QString coloane = QStringLiteral("ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI");
        QString parametri = QStringLiteral("gen_id(G_ID_RAPORT, 1), :DENUMIRE_RAPORT, :TIP_SEMNATURI");
        if (r.automat) {
            coloane += QStringLiteral(", UTILIZATOR, CALCULATOR");
            parametri += QStringLiteral(", :UTILIZATOR, :CALCULATOR");
        }
        Q.SetSQL(QStringLiteral("insert into SEMNATURI_PE_RAPOARTE (%1) values (%2)").arg(coloane, parametri));
        for (const Coloana &c : valori)
            Leaga(Q, c.nume, c.valoare);
        if (r.automat) {
            Leaga(Q, QStringLiteral("UTILIZATOR"), IdentitateAutomat);
            Leaga(Q, QStringLiteral("CALCULATOR"), IdentitateAutomat);
        }
        Q.ExecSQL();
        return;
    }
    case Numar::GeneratorCitit:
    case Numar::MaximPlusUnu:
    case Numar::Fix101: {
        // 101 is the number for Fix101; the two tests below replace it for the other cases.
        int id = 101;
        if (r.numar == Numar::GeneratorCitit)
            id = static_cast<int>(Generator(Q, QStringLiteral("G_ID_RAPORT"), 1));
        else if (r.numar == Numar::MaximPlusUnu)
            id = CheieUrmatoareSauUnu(Q, TabelaRapoarte, QStringLiteral("ID_RAPORT"));
        // ID_RAPORT is put ahead of the shared columns, so the same valori list serves both forms
        // of insert.
        Coloane c{{QStringLiteral("ID_RAPORT"), id}};
        c.insert(c.end(), valori.begin(), valori.end());
        Insereaza(Q, TabelaRapoarte, c, r.automat);
        if (r.numar == Numar::Fix101)   // above every number handed out by largest + 1
            SeteazaGenerator(Q, QStringLiteral("G_ID_RAPORT"), id);
        return;
    }
    }
}

// One access section, with a fixed id that other rows use as their group.
struct Sectiune
{
    int cod;
    int id;
    const char *denumire;
    // Otherwise the id of a section that must already exist, as 5 does with group 2.
    int grupa;   // -1: a group of its own
};

// Groups come before their members: GRUPA_ACCES refers to ID_SECTIUNE.
const std::vector<Sectiune> &sectiuni()
{
    // Ids are fixed here and not taken from a generator, and they need not ascend: in code 94,
    // section 25 comes before 19, but both follow their group 16. Sections 26 to 30 of code 94
    // join group 2, which code 2 writes, so code 2 has to run first. Sections 2 and 3 start with
    // the same name; CodRedenumesteSectiunea3 gives 3 its own.
    static const std::vector<Sectiune> t = {
        {2, 2, "SECTIUNEA CONFIGURARI", -1},
        {2, 3, "SECTIUNEA CONFIGURARI", -1},
        {2, 4, "SECTIUNEA RAPOARTE", -1},
        {2, 5, "Configurare unitate", 2},
        {2, 6, "Nomenclatura adrese", 2},
        {2, 7, "Utilizatori", 2},
        {2, 8, "Caseta semnaturi pe rapoarte", 2},
        {2, 9, "Sectiunea contracte (primar)", 3},
        {2, 10, "Sectiunea configurari (primar)", 2},
        {2, 11, "Sectiunea rapoarte (primar)", 4},
        {9, 12, "Acces per tip de dosar", -1},
        {9, 13, "VMG si ajutoare", 12},
        {9, 14, "Alocatii", 12},
        {9, 15, "Ajutorul de incalzire", 12},
        {94, 16, "LISTA TITULARILOR DE DOSARE", -1},
        {94, 25, "Are acces la sectiune", 16},
        {94, 19, "Adauga / modifica informatii despre titulari", 16},
        {94, 20, "Sterge definitiv persoane din lista titularilor", 16},
        {94, 17, "INREGISTRARE PLATI", -1},
        {94, 23, "Are acces la sectiunea de plati", 17},
        {94, 18, "GESTIONAREA ORELOR DE MUNCA", -1},
        {94, 24, "Are acces la sectiunea orelor de munca", 18},
        {94, 21, "EXPORTA DATE PENTRU SITUATIILE SPRE AJEPIS", -1},
        {94, 22, "Are acces la exportul datelor spre AJEPIS", 21},
        {94, 26, "Are acces in sectiunea de configurari", 2},
        {94, 27, "Configureaza lista delegatiilor primariei", 2},
        {94, 28, "Acces la configurari legislative", 2},
        {94, 29, "Configureaza hotarari de consiliu local", 2},
        {94, 30, "Configureaza siteme de lucru ale programului", 2},
    };
    return t;
}

} // namespace

// A code found in neither list writes nothing and raises no error. Only codes 1 and 2 clear their
// table first; running another report code twice would add its reports a second time.
void ScrieRapoarteSiSectiunileCodului(int cod, db::Query &Q)
{
    // The delete leaves G_ID_RAPORT where it was, so the two reports of code 1 continue from the
    // generator's current value and do not restart at 1.
    if (cod == 1)
        StergeTot(Q, TabelaRapoarte);
    if (cod == 2)
        StergeTot(Q, QStringLiteral("SECTIUNI_ACCESE"));
    for (const Raport &r : rapoarte())
        if (r.cod == cod)
            scrieRaport(Q, r);
    // Follows list order, which guarantees that a group is handed over before the sections that
    // point to it.
    for (const Sectiune &s : sectiuni())
        if (s.cod == cod)
            AdaugaSectiuneAcces(s.id, QString::fromLatin1(s.denumire), s.grupa, Q);
}

void CodRedenumesteSectiunea3(db::Query &Q)
{
    // a section 3 that sits in a group is some other section: left alone
    Q.SetSQL(QStringLiteral("update sectiuni_accese set denumire = :denumire "
                            "where (id_sectiune = :id_sectiune) and (grupa_acces is null)"));
    Q.ParamByName(QStringLiteral("denumire")).SetAsString(QStringLiteral("SECTIUNEA DISPOZITII"));
    Q.ParamByName(QStringLiteral("id_sectiune")).SetAsInteger(3);
    Q.ExecSQL();
}

// Finds the report by number 16, not by name, and changes only its signature count; without such a
// row the update touches nothing. The false keeps UTILIZATOR and CALCULATOR as they were.
void CodFisaDeCalculCuDouaSemnaturi(db::Query &Q)
{
    Modifica(Q, TabelaRapoarte, {{QStringLiteral("TIP_SEMNATURI"), 2}}, {{QStringLiteral("ID_RAPORT"), 16}}, false);
}

} // namespace schema::valori
