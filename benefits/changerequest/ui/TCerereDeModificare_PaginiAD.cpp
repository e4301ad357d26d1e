/*
 * Builds the tabs of the request dialog for sections A to D and E1, and ties their controls to the
 * working copy of the request. Most rows come from the Pagina helpers, which take an object name,
 * a label and a property name together; questions that do not fit that pattern get a hand-written
 * pair, a change handler that writes through scrie and a laIncarcare callback that puts the loaded
 * value back. Controls that depend on an answer are found again by object name, so those names
 * must stay as they are. List answers are handled by position, which makes the order of the texts
 * part of the logic.
 */
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"

#include "datamodel/TabelePersoane.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UHelper_CerereDeModificareACereriiInitiale;

namespace {

// Takes position 0 in every list made by CuPrompt, so real answers start at 1 there. Lists made by
// Texte have no such entry and start at 0.
const QString Prompt = QStringLiteral("   ---== Selectati ==---");

// The position of each text is what the show conditions below test, so a new answer goes at the
// end or the conditions must move with it. The texts are read as Latin-1, one byte per character,
// so UTF-8 diacritics would come out garbled.
QStringList CuPrompt(std::initializer_list<const char *> texte)
{
    QStringList l{Prompt};
    for (const char *t : texte)
        l << QLatin1String(t);
    return l;
}

// For lists whose first entry is already a real answer: with "Nu", "Da" the index is 0 for no and
// 1 for yes.
QStringList Texte(std::initializer_list<const char *> texte)
{
    QStringList l;
    for (const char *t : texte)
        l << QLatin1String(t);
    return l;
}

// Built once on first use and shared by the applicant (A1) and the partner (D1), so a type added
// here appears for both.
const QStringList &TipuriBuletin()
{
    static const QStringList l = Texte({"BI", "CI", "CIP", "P", "PST", "DI", "PSTL", "CIN", "CR"});
    return l;
}

// Shared by A5 and D4. With the prompt at 0 and "Fara studii" at 1, the test i > 1 used by both
// means that some schooling was declared and a supporting document can be named.
const QStringList &SituatiaScolara()
{
    static const QStringList l =
        CuPrompt({"Fara studii", "Studii generale (10 clase)", "Studii medii", "Studii superioare"});
    return l;
}

// Shared by B and D5: 1 is no, 2 is Romania, 3 is other countries. Both pages ask for the country
// at 3, and page B also shows its aid boxes at 2 and 3.
const QStringList &AltaAsistenta()
{
    static const QStringList l = CuPrompt({"Nu", "Da, din Romania", "Da, din alte tari"});
    return l;
}

// Hands back two things: the view as the result, for the caller to place in a layout, and the
// ListaVirtuala around it through the reference parameter. Whatever pointer the caller's variable
// held before is overwritten.
QTreeView *Lista(QWidget *parinte, const char *nume, ListaVirtuala *&lista, const QStringList &coloane)
{
    auto *v = new QTreeView(parinte);
    v->setObjectName(QLatin1String(nume));
    v->setRootIsDecorated(false);
    lista = new ListaVirtuala(v);
    lista->SeteazaColoane(coloane);
    return v;
}

}  // namespace

// Adds the single tab for A1 to A7. Only A2's lists and the A3 question need their own wiring
// here; the other fields are described by the arguments of their helper call.
void TCerereDeModificareACereriiInitiale::construiestePaginiA(QTabWidget *pc)
{
    QWidget *p = pagina(pc, QStringLiteral("A 1 - 5"));
    Pagina a1 = grup(p, QStringLiteral("A1. (Date personale ale solicitantului)"));
    a1.text("A1Nume", "Nume:", "a1_nume", 64);
    a1.text("A1Prenume", "Prenume:", "a1_prenume", 64);
    a1.text("A1CNP", "CNP:", "a1_cnp", 13);
    // Preselects the identity card. The text has to match an entry of TipuriBuletin, because a
    // list that cannot be edited ignores a text it does not contain.
    a1.textLista("A1TipBuletin", "Tip act identitate:", TipuriBuletin(), "a1_tip_buletin")->setCurrentText("CI");
    a1.text("A1SerieBuletin", "Serie:", "serie_buletin");
    a1.text("A1NrBuletin", "NR:", "a1_nr_buletin");
    a1.text("A1EliberatDe", "Eliberat de:", "a1_eliberat_de");
    a1.data("A1BuletinEliberatLaData", "La data:", "a1_buletin_eliberat_la_data");
    a1.text("A1SeriePasaport", "Serie:", "a1_serie_pasaport");
    a1.text("A1NurPasaport", "Numar:", "a1_nr_pasaport");

    Pagina a2 = grup(p, QStringLiteral("A2 Date de contact ale solicitantului"));
    // Makes an A2 list that starts empty and has a member function as its change handler. The
    // connection is made after the list exists, so creating it triggers nothing; filling it later
    // can, since the first item added to an empty list may become current and emit the signal.
    auto combo = [&](const char *nume, const char *titlu, void (TCerereDeModificareACereriiInitiale::*h)()) {
        QComboBox *c = ControaleDialog::Lista(a2.Grup, nume, {});
        a2.eticheta(QLatin1String(titlu), c);
        connect(c, &QComboBox::currentIndexChanged, this, h);
        return c;
    };
    combo("A2Localitate", "Localitate:", &TCerereDeModificareACereriiInitiale::A2LocalitateChange);
    combo("A2Strada", "Strada:", &TCerereDeModificareACereriiInitiale::A2StradaChange);
    a2.text("A2Nr", "Nr:", "a2_nr", 10);
    combo("A2CodPostal", "Cod postal:", &TCerereDeModificareACereriiInitiale::A2CodPostalChange);
    a2.text("A2Bloc", "Bloc:", "a2_bloc");
    a2.text("A2Scara", "Scara:", "a2_sc");
    a2.text("A2Etaj", "Etaj:", "a2_etaj");
    a2.text("A2Apartament", "Apartament:", "a2_ap");
    a2.text("A2OficiuPostal", "Oficiul postal:", "a2_oficiu_postal");
    a2.text("A2Telefon", "Telefon:", "a2_telefon", 32);
    a2.eticheta(QStringLiteral("Judet:"), ControaleDialog::Lista(a2.Grup, "A2Judet", {}));
    a2.text("A2Mobil", "Mobil:", "a2_mobil", 32);
    a2.text("A2Fax", "Fax:", "a2_fax", 32);
    a2.text("A2Mail", "E-mail:", "a2_mail", 32);

    // A3 stores a Boolean: its own binding
    Pagina a3 = grup(p, QStringLiteral("A3. Solicitantul are resedinta in afara Romaniei?"));
    QComboBox *rez = ControaleDialog::Lista(a3.Grup, "A3ResedintaAfara", Texte({"Nu", "Da"}));
    // Set before the connection below, so this starting "Da" does not reach rezAfara and writes no
    // answer into the working copy.
    rez->setCurrentIndex(1);
    a3.eticheta(QString(), rez);
    QComboBox *stat = a3.index("A3TipStat", "Statut tara:", Texte({"UE", "Non UE"}), "a3_tip_stat");
    QLineEdit *tara = a3.text("A3AltaTara", "Tara:", "a3_alta_tara", 64);
    QLineEdit *loc = a3.text("A3AltaLocalitate", "Localitatea:", "a3_alta_localitate");
    // Does both jobs for one index: shows the three foreign address fields only for 1, and stores
    // the answer. Index 1 gives Da, 0 gives Nu, and -1, when nothing is selected, gives Nedat, so
    // an unanswered question is not turned into a no.
    auto rezAfara = [this, stat, tara, loc](int i) {
        for (QWidget *c : {static_cast<QWidget *>(stat), static_cast<QWidget *>(tara), static_cast<QWidget *>(loc)})
            arata(c, i == 1);
        const RaspunsDaNu r = i == 1 ? RaspunsDaNu::Da : i == 0 ? RaspunsDaNu::Nu : RaspunsDaNu::Nedat;
        scrie([r](TObiect &o) { o.a3_resedinta_afara = r; });
    };
    connect(rez, &QComboBox::currentIndexChanged, this, rezAfara);
    laIncarcare([this, rez, rezAfara] {
        // never answered: neither item until the clerk chooses
        const RaspunsDaNu r = Obiect->a3_resedinta_afara.Valoare();
        rez->setCurrentIndex(r == RaspunsDaNu::Nedat ? -1 : r == RaspunsDaNu::Da ? 1 : 0);
        // Called directly because setCurrentIndex emits nothing when the index does not change.
        // Loading Da into a list already at 1 would otherwise leave the visibility of the fields
        // as it was.
        rezAfara(rez->currentIndex());
    });

    Pagina a4 = grup(p, QStringLiteral("A4. Starea civila a solicitantului"));
    // The details field belongs to "Altele", the seventh answer after the prompt, hence i == 7.
    a4.detaliu("A4StareCivila",
               CuPrompt({"Necasatorit(a)", "Casatorit(a)", "Divortat(a)", "Vaduv(a)", "Despartit(a) in fapt",
                         "Uniune consensuala", "Altele"}),
               "a4_stare_civila", "A4Detalii", "Detalii:", "a4_detalii", [](int i) { return i == 7; });

    Pagina a5 = grup(p, QStringLiteral("A5. Situatia scolara a solicitantului"));
    a5.detaliu("A5SituatiaScolara", SituatiaScolara(), "a5_situatia_scolara", "A5ActDoveditor", "Actul doveditor:",
               "a5_act_doveditor", [](int i) { return i > 1; }, false);

    Pagina a6 = grup(p, QStringLiteral("A6. Cetatenie"));
    // "Romana" is 1, so i > 1 covers both "UE" and "Non UE", the two answers that need a country.
    a6.detaliu("A6Cetatenie", CuPrompt({"Romana", "UE", "Non UE"}), "a6_cetatenie", "A6Tara", "Tara:", "a6_tara",
               [](int i) { return i > 1; }, true, 64);

    Pagina a7 = grup(p, QStringLiteral("A7. Grad dizabilitate"));
    a7.index("A7GradDizabilitate", "", CuPrompt({"NU", "DA"}), "a7_grad_dizabilitate");
}

// Adds the tabs for B, C, the representative question and D. D is the involved one: radio buttons
// for the family's composition on top, and under them a nested tab widget with the partner's data
// and the list of other dependants.
void TCerereDeModificareACereriiInitiale::construiestePaginileBCD(QTabWidget *pc)
{
    QWidget *pb = pagina(pc, QStringLiteral("B"));
    Pagina b = grup(pb, QStringLiteral("B. Daca beneficiaza de unele drepturi de asistenta sociala"));
    b.detaliu("BBeneficiazaDeAltaAsistenta", AltaAsistenta(), "b_beneficiaza_de_alta_asistenta", "BAltaTara",
              "Din tara:", "b_alta_tara", [](int i) { return i == 3; });
    // Shows the three aid boxes for both yes answers (2 and 3) and clears them when the answer
    // goes back to no or the prompt, so that no tick stays behind on a hidden box. The boxes are
    // looked up at each call, which lets them be created further down, but they must exist before
    // the list first changes.
    auto ajutoare = [this](int i) {
        for (const char *n : {"RzCheckBox2", "RzCheckBox3", "RzCheckBox4"}) {
            auto *c = C<QCheckBox>(QLatin1String(n));
            c->setVisible(i == 2 || i == 3);
            if (i < 2)
                c->setChecked(false);
        }
    };
    auto *bl = C<QComboBox>(QStringLiteral("BBeneficiazaDeAltaAsistenta"));
    connect(bl, &QComboBox::currentIndexChanged, this, ajutoare);
    // Runs the same step after a load, since a loaded answer equal to the current index sends no
    // change signal.
    laIncarcare([bl, ajutoare] { ajutoare(bl->currentIndex()); });
    for (const auto &[n, t] : {std::pair{"RzCheckBox2", "Ajutor social"}, std::pair{"RzCheckBox3", "ASF"},
                               std::pair{"RzCheckBox4", "Ajutorul de incalzire"}}) {
        // The object name is what ajutoare searches for. The boxes start hidden, which matches a
        // list still at its prompt, and b.Rand++ puts each one on the next free row of the group.
        auto *c = new QCheckBox(QLatin1String(t), b.Grup);
        c->setObjectName(QLatin1String(n));
        c->setVisible(false);
        b.Grila->addWidget(c, b.Rand++, 1);
    }

    QWidget *pcc = pagina(pc, QStringLiteral("C1, C2"));
    Pagina c1 = grup(pcc, QStringLiteral("C1. Situatia profesionala a solicitantului"));
    // "Altele" is the ninth answer here, while the partner's similar list in D6 has two more
    // answers and tests for 11.
    c1.detaliu("C1SituatiaProfesionala",
               CuPrompt({"Somer(a)", "Salariat(a)", "Pensionar(a)", "Independent(a)", "Lucrator agricol",
                         "Lucrator ocazional", "Elev(a)", "Student(a)", "Altele"}),
               "c1_situatia_profesionala", "C1Detalii", "Detalii:", "c1_situatia_profesionala_altele",
               [](int i) { return i == 9; });
    Pagina c2 = grup(pcc, QStringLiteral("C2. Daca lucreaza in afara tarii"));
    // Here "Da" comes first, so 1 means yes. In AltaAsistenta and in A7, which also start with the
    // prompt, 1 means no.
    c2.detaliu("C2LucreazaInAfaraTarii", CuPrompt({"Da", "Nu"}), "c2_lucreaza_in_afara_tarii", "C2AltaTara", "Tara:",
               "c2_tara", [](int i) { return i == 1; });

    QWidget *pr = pagina(pc, QStringLiteral("In calutate de reprezentant al"));
    Pagina r = grup(pr, QStringLiteral("In calitate de reprezentant al"));
    r.index("InCalitateDeReprezentantAl", "",
            CuPrompt({"In nume personal", "Familiei", "Persoanei care il imputerniceste"}),
            "in_calitate_de_reprezentant_al");

    // page D: the composition, the partner and the other dependants
    QWidget *pd = pagina(pc, QStringLiteral("D 1 - 7"));
    Pagina m = grup(pd, QStringLiteral("Membrii familiei"));
    // The position in this table is also the button's column, and the loop below counts to four,
    // so a new entry needs both the loop bound and the stretch column adjusted.
    const std::pair<const char *, const char *> butoane[] = {
        {"RzRadioButton4", "Titularul este singur"},
        {"RzRadioButton5", "Titularul are partener(a)"},
        {"RzRadioButton6", "Doar persoana in intretinere"},
        {"RzRadioButton7", "Partener si persoane in intretinere"},
    };
    // side by side: the partner's forty fields below get the page's height
    for (int i = 0; i < 4; ++i) {
        auto *rb = new QRadioButton(QLatin1String(butoane[i].second), m.Grup);
        rb->setObjectName(QLatin1String(butoane[i].first));
        m.Grila->addWidget(rb, 0, i);
    }
    m.Grila->setColumnStretch(1, 0);
    // The buttons fill columns 0 to 3; the empty column 4 takes the spare width and keeps them
    // packed to the left.
    m.Grila->setColumnStretch(4, 1);
    // The buttons were put in row 0 directly on the grid, without moving the row counter, so it is
    // set here for later rows to land below them.
    m.Rand = 1;
    // the handlers act for the button being chosen only
    connect(C<QRadioButton>(QStringLiteral("RzRadioButton4")), &QRadioButton::clicked, this,
            &TCerereDeModificareACereriiInitiale::RzRadioButton4Click);
    // The clicked signal comes from the user's action and not from setChecked, so code that
    // selects a button to reflect loaded data does not run these handlers.
    connect(C<QRadioButton>(QStringLiteral("RzRadioButton5")), &QRadioButton::clicked, this,
            &TCerereDeModificareACereriiInitiale::RzRadioButton5Click);
    connect(C<QRadioButton>(QStringLiteral("RzRadioButton6")), &QRadioButton::clicked, this,
            &TCerereDeModificareACereriiInitiale::RzRadioButton6Click);
    connect(C<QRadioButton>(QStringLiteral("RzRadioButton7")), &QRadioButton::clicked, this,
            &TCerereDeModificareACereriiInitiale::RzRadioButton7Click);

    RzGroupBox1 = new QGroupBox(QStringLiteral("   Informatii despre componenta familiei (persoane adulte)   "), pd);
    RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
    // the group takes what the page has left, not its own small hint: its pages scroll inside it
    auto *lpd = static_cast<QVBoxLayout *>(pd->layout());
    // With an alignment set, a layout keeps to its preferred size; clearing it lets the layout
    // fill the page, so the stretch factor given to the group has height to share out. The cast
    // above relies on pagina giving its page a vertical box layout.
    lpd->setAlignment(Qt::Alignment());
    lpd->addWidget(RzGroupBox1, 1);
    auto *lg = new QVBoxLayout(RzGroupBox1);
    PaginiComponenta = new QTabWidget(RzGroupBox1);
    PaginiComponenta->setObjectName(QStringLiteral("RzPageControl3"));
    lg->addWidget(PaginiComponenta);
    // The pagina helper is used on the inner tab widget this time, so D1 to D8 all lie on one page
    // inside the group and not on tabs of the dialog.
    QWidget *pp = pagina(PaginiComponenta, QStringLiteral("Partenerul persoanei indreptatite"));
    Pagina d1 = grup(pp, QStringLiteral("D1. Date personale"));
    d1.text("D1Nume", "Nume:", "d1_nume", 64);
    d1.text("D1Prenume", "Prenume:", "d1_prenume", 64);
    d1.text("D1CNP", "CNP:", "d1_cnp", 13);
    d1.textLista("D1TipBuletin", "Tip act identitate:", TipuriBuletin(), "d1_tip_act_identitate");
    d1.text("D1SerieBuletin", "Serie:", "d1_serie_buletin");
    d1.text("D1NrBuletin", "NR:", "d1_nr_buletin");
    d1.text("D1EliberatDe", "Eliberat de:", "d1_buletin_eliberat_de");
    d1.data("D1BuletinEliberatLaData", "La data:", "d1_buletin_eliberat_la_data");
    d1.text("D1SeriePasaport", "Serie:", "d1_serie_pasaport");
    d1.text("D1NumarPasaport", "Numar:", "d1_nr_pasaport");
    Pagina d2 = grup(pp, QStringLiteral("D2. Date de contact"));
    d2.text("D2Localitate", "Localitate:", "d2_localitate");
    d2.text("D2Strada", "Strada:", "d2_strada");
    d2.text("D2Nr", "Nr:", "d2_nr", 10);
    d2.text("D2CodPostal", "Cod postal:", "d2_cod_postal", 0, QStringLiteral("-1"));
    d2.text("D2Bloc", "Bloc:", "d2_bloc");
    d2.text("D2Scara", "Scara:", "d2_scara");
    d2.text("D2Etaj", "Etaj:", "d2_etaj");
    d2.text("D2Apartament", "Apartament:", "d2_ap");
    d2.text("D2OficiuPostal", "Oficiul postal:", "d2_oficiu_postal");
    d2.text("D2Telefon", "Telefon:", "d2_telefon");
    QComboBox *jd = ControaleDialog::Lista(d2.Grup, "D2Judet", {});
    d2.eticheta(QStringLiteral("Judet:"), jd);
    // The id stored is the item's data, not its position, so whoever fills this list must attach
    // the county id to each item. The test for i >= 0 matters when the list is emptied: index -1
    // has no data, toInt would give 0, and the county already stored would be overwritten.
    connect(jd, &QComboBox::currentIndexChanged, this, [this, jd](int i) {
        if (i >= 0)
            scrie([&](TObiect &o) { o.d2_id_judet = jd->itemData(i).toInt(); });
    });

    Pagina d3 = grup(pp, QStringLiteral("D3. Partenerul / persoana indreptatita are resedinta in afara Romaniei?"));
    d3.index("D3ResedintaAfara", "", Texte({"Nu", "Da"}), "d3_resedinta_afara");
    d3.index("D3TipStat", "Statut tara:", Texte({"UE", "Non UE"}), "d3_tip_alt_stat");
    d3.text("D3AltaTara", "Tara:", "d3_tara", 64);
    d3.text("D3AltaLocalitate", "Localitatea:", "d3_localitate");

    // Makes a new group on the partner's page for each question, holding a list and the detail
    // field that depends on it. The condition is taken by value and moved on, as it is needed only
    // once per call.
    auto cuDetaliu = [this, pp](const char *titlu, const char *lista, const QStringList &elemente,
                                const char *proprietate, const char *detaliu, const char *eticheta,
                                const char *proprietateDetaliu, std::function<bool(int)> arataPentru) {
        grup(pp, QLatin1String(titlu)).detaliu(lista, elemente, proprietate, detaliu, eticheta, proprietateDetaliu,
                                               std::move(arataPentru));
    };
    cuDetaliu("D4. Situatia scolara a partenerului / persoanei indreptatite", "D4SituatiaScolara", SituatiaScolara(),
              "d4_situatia_scolara", "D4ActDoveditor", "Actul doveditor:", "d4_act_doveditor",
              [](int i) { return i > 1; });
    cuDetaliu("D5. Daca partenerul / persoana indreptatita beneficialza de unele drepturi de asistenta sociala",
              "D5BeneficiazaDeAltaAsistenta", AltaAsistenta(), "d5_beneficiaza_de_alta_asistenta", "D5AltaTara",
              "Din tara:", "d5_tara", [](int i) { return i == 3; });
    // Counting from the prompt at 0, "Fara loc de munca" is 1 and "Altele" is 11, the one answer
    // with a details field.
    cuDetaliu("D6. Situatia profesionala a partenerului / persoanei indreptatite", "D6SituatiaProfesionala",
              CuPrompt({"Fara loc de munca", "Somer(a)", "Casnic(a)", "Salariat(a)", "Pensionar(a)",
                        "Independent(a)", "Lucrator agricol", "Lucrator ocazional", "Elev(a)", "Student(a)",
                        "Altele"}),
              "d6_situatia_profesionala", "D6Detalii", "Detalii:", "d6_detalii", [](int i) { return i == 11; });
    cuDetaliu("D7. Daca partenerul / persoana indreptatita a lucrat in ultimii 2 ani in afara tarii",
              "D7LucreazaInAfaraTarii", CuPrompt({"Da", "Nu"}), "d7_lucreaza_afara", "D7AltaTara", "Tara:",
              "d7_tara", [](int i) { return i == 1; });

    Pagina d8 = grup(pp, QStringLiteral("D8. Grad de dizabilitate"));
    // Yes is 1 and no is 2, the reverse of the applicant's list in A7, so the two cannot share a
    // list or a mapping.
    QComboBox *gd = ControaleDialog::Lista(d8.Grup, "D8GradDizabilitate", CuPrompt({"Da", "Nu"}));
    d8.eticheta(QString(), gd);
    // the prompt declares nothing: the answer loaded stays, an answer never given shows the prompt
    auto incarcat = std::make_shared<QString>();
    // Index 1 writes "D" and 2 writes "N"; the prompt writes back the text that was loaded. That
    // text is held through a shared pointer because this handler and the loader below both use it
    // long after the method has returned.
    connect(gd, &QComboBox::currentIndexChanged, this, [this, incarcat](int i) {
        scrie([&](TObiect &o) {
            o.d8_grad_dizabilitate = i == 1 ? QStringLiteral("D") : i == 2 ? QStringLiteral("N") : *incarcat;
        });
    });
    // The loaded text must be stored before the index is set: setting it can run the handler above
    // at once, and for the prompt the handler writes this very text back. "D" selects 1, an empty
    // or blank text selects the prompt, anything else selects 2.
    laIncarcare([this, gd, incarcat] {
        *incarcat = Obiect->d8_grad_dizabilitate.Valoare();
        gd->setCurrentIndex(*incarcat == u"D" ? 1 : incarcat->trimmed().isEmpty() ? 0 : 2);
    });

    QWidget *pa = new QWidget(PaginiComponenta);
    PaginiComponenta->addTab(pa, QStringLiteral("Alte persoane in intretinere"));
    auto *la = new QVBoxLayout(pa);
    // Lista fills ListaPersoane as a side effect, so this line has to come before the one that
    // asks it for its view. The cast there fits because Lista creates the view as a QTreeView.
    la->addWidget(Lista(pa, "VT_AltePersoane", ListaPersoane, {"Nume si prenume", "CNP", "Gradul de rudenie"}));
    VT_AltePersoane = static_cast<QTreeView *>(ListaPersoane->View());
    auto *bp = new QHBoxLayout;
    la->addLayout(bp);
    for (const auto &[n, t, h] :
         {std::tuple{"RzBitBtn12", "Adauga", &TCerereDeModificareACereriiInitiale::RzBitBtn12Click},
          std::tuple{"RzBitBtn13", "Modifica", &TCerereDeModificareACereriiInitiale::RzBitBtn13Click},
          std::tuple{"RzBitBtn14", "Sterge", &TCerereDeModificareACereriiInitiale::RzBitBtn14Click}}) {
        QPushButton *b = ControaleDialog::Buton(pa, n, QLatin1String(t));
        bp->addWidget(b);
        // Each click passes its handler to AfiseazaErorile as a callable instead of calling it
        // directly, so it runs under that function's control. The capture is written h = h because
        // a structured binding cannot be captured by plain name before C++20.
        connect(b, &QPushButton::clicked, this, [this, h = h] { AfiseazaErorile([this, h = h] { (this->*h)(); }); });
    }
}

// Adds the children's tab, laid out like the dependants' tab in D: a list with its row of buttons,
// here inside a titled group with a note above the list.
void TCerereDeModificareACereriiInitiale::construiestePaginaE1(QTabWidget *pc)
{
    auto *p = new QWidget(pc);
    pc->addTab(p, QStringLiteral("E1"));
    auto *l = new QVBoxLayout(p);
    auto *g = new QGroupBox(QStringLiteral("   Copiii familiei   "), p);
    l->addWidget(g);
    auto *lg = new QVBoxLayout(g);
    lg->addWidget(new QLabel(
        QStringLiteral("* Se includ si copiii care au implinit varsta de 18 ani si se afla in intretinerea familiei"), g));
    // Sets ListaCopii, which the next line reads, so the two must stay in this order.
    lg->addWidget(Lista(g, "VTCopii", ListaCopii, {"Nume", "Prenume", "CNP"}));
    VTCopii = static_cast<QTreeView *>(ListaCopii->View());
    auto *bp = new QHBoxLayout;
    lg->addLayout(bp);
    // The buttons appear in the order of this table. The handlers must all have the same
    // signature, since the tuples in a braced list have to be of one type.
    for (const auto &[n, t, h] :
         {std::tuple{"RzBitBtn1", "Adauga", &TCerereDeModificareACereriiInitiale::RzBitBtn1Click},
          std::tuple{"RzBitBtn2", "Modifica", &TCerereDeModificareACereriiInitiale::RzBitBtn2Click},
          std::tuple{"RzBitBtn3", "Sterge", &TCerereDeModificareACereriiInitiale::RzBitBtn3Click},
          std::tuple{"RzBitBtn10", "Muta toti copii > 18 ani la persoane in intretinere",
                     &TCerereDeModificareACereriiInitiale::RzBitBtn10Click}}) {
        QPushButton *b = ControaleDialog::Buton(g, n, QLatin1String(t));
        bp->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, h = h] { AfiseazaErorile([this, h = h] { (this->*h)(); }); });
    }
}
