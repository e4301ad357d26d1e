/*
 * Keeps named JPEG pictures in the database as encoded text, shows and replaces them on the emblem
 * pages, and holds the registry-office link in step between the settings row and the workstation.
 * Pictures are found by name through antet, and both writing and deleting run inside
 * ScrieInTranzactie. The link page changes the settings row first and then asks m_salvari to store
 * it; statiaUrmeazaBaza, handed to m_salvari, copies the stored link to the workstation. On
 * opening, InitializareFrame settles which of the two places holds the link and fills in the
 * other.
 */
#include "UUnitate.h"

#include "configuration/SetariConfigurare.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/UKebBase64.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "datamodel/TCache.h"
#include "platform/ui/FerestreModale.h"
#include "datamodel/ui/UHelperLoadPozeFromDB.h"
#include "platform/ui/RotitaDoarCuFocus.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace UStructuriDate;

namespace {

TListaPOZE_HEADER &poze()
{
    return Cache->Configurari->ListaPOZE_HEADER;
}

// The last header of that name, as a copy; none when no picture of that name is stored.
std::shared_ptr<TPOZE_HEADER> antet(const QString &Denumire)
{
    // The loop runs to the end instead of stopping at the first match, which is what makes the
    // last one win. The copy is made while p is still in force, so the result can be used after it
    // ends.
    std::shared_ptr<TPOZE_HEADER> gasit;
    PauzaValidare<TListaPOZE_HEADER> p(poze());
    for (const auto &r : poze().Lista())
        if (r->DENUMIRE == Denumire)
            gasit = std::make_shared<TPOZE_HEADER>(*r);
    return gasit;
}

TLocatieCompleta &locatieRegistratura()
{
    // Created at the first call and reused afterwards. CreeazaLocatiaDBRegistratura has to set
    // LocatieDBRegistratura, as it is dereferenced right after.
    if (!LocatieDBRegistratura)
        CreeazaLocatiaDBRegistratura();
    return *LocatieDBRegistratura;
}

// The link reads the workstation's copy, so it follows whatever the settings row stored.
void statiaUrmeazaBaza()
{
    const TCONFIGURARE &cfg = Configurare();
    // Any value other than "D" writes an empty location, which InitializareFrame reads as no link
    // on this workstation.
    locatieRegistratura().Scrie(cfg.INTEGRATCUREGISTRATURA == u"D" ? cfg.REGISTRATURA_LOCATIE_DB : QString());
}

} // namespace

void ScriePozaCodificata(const QString &Denumire, const QByteArray &text)
{
    // A known name keeps its header and id and only has its text rows replaced; a new name gets a
    // header first, because the text rows refer to its id. Header, removal and new rows share one
    // transaction, so a failure midway does not leave half a picture.
    auto h = antet(Denumire);
    const bool nou = !h;
    if (nou) {
        h = std::make_shared<TPOZE_HEADER>();
        h->InitializarePozitieNoua();
        h->DENUMIRE = Denumire;
        h->STEMA_ROMANIEI = QStringLiteral("D");
        h->FORMAT_DISPOZITIE = QStringLiteral("N");
    }
    ScrieInTranzactie(poze(), [&](db::Query &q) {
        int id = h->ID_POZA_HEADER;
        if (nou) {
            // The id to use for the text rows is the one FaInsert returns, not the one read from h
            // above.
            id = poze().FaInsert(h, q);
        } else {
            CuStergereInregistrata(q, QStringLiteral("POZE_DETALII"), [&] {
                q.SetSQL(QStringLiteral("delete from poze_detalii where id_poza_header = :id_poza_header"));
                q.ParamByName(QStringLiteral("id_poza_header")).SetAsInteger(id);
                q.ExecSQL();
            });
        }
        // Pieces go in by text order and each takes the next generator value, so rising
        // ID_POZE_DETALII follows the order of the text.
        q.SetSQL(QStringLiteral("insert into poze_detalii   (ID_POZE_DETALII, ID_POZA_HEADER, DATE_POZA) VALUES   "
                                "(gen_id(G_ID_POZE_DETALII, 1), :ID_POZA_HEADER, :DATE_POZA)"));
        q.Prepare();
        // A text of two and a half times LungimeRandPoza gives three rows, the last one half full,
        // since mid() stops at the end of the text. An empty text adds no rows.
        for (qsizetype i = 0; i < text.size(); i += LungimeRandPoza) {
            q.ParamByName(QStringLiteral("ID_POZA_HEADER")).SetAsInteger(id);
            q.ParamByName(QStringLiteral("DATE_POZA")).SetAsString(QString::fromLatin1(text.mid(i, LungimeRandPoza)));
            q.ExecSQL();
        }
    });
}

bool StergePoza(const QString &Denumire)
{
    // False means that no header has this name and nothing was written. With several headers of
    // the name, one call deletes the last.
    const auto h = antet(Denumire);
    if (!h)
        return false;
    ScrieInTranzactie(poze(), [&](db::Query &q) { poze().FaDelete(*h, q); });
    return true;
}

// ---- emblems

TConfigFrame_Sigla::TConfigFrame_Sigla(const QString &clasa, const QString &titlu, const QString &denumire,
                                       const QString &intrebareStergere)
    : Denumire(denumire), m_intrebare(intrebareStergere)
{
    setObjectName(clasa);
    auto *t = new QLabel(titlu, this);
    QFont f = t->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    t->setFont(f);
    t->setWordWrap(true);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    // Stretches the picture to the fixed 200 by 260 without keeping its proportions: a square one
    // is shown taller than wide.
    Image2->setScaledContents(true);
    Image2->setFixedSize(200, 260);
    Image2->setFrameShape(QFrame::Box);
    RzBitBtn1 = new QPushButton(QStringLiteral("Alege stema"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Sterge stema"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    LaClic(RzBitBtn1, [this] { RzBitBtn1Click(); });
    LaClic(RzBitBtn2, [this] { RzBitBtn2Click(); });
    // RzBitBtn1Click gets its path by calling this function. Cancelling the file dialog gives an
    // empty name, and the click then ends with nothing changed.
    AlegeFisier = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("*.JPG (*.JPG *.jpg *.jpeg)"));
    };
    auto *butoane = new QHBoxLayout;
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    butoane->addStretch();
    auto *l = new QVBoxLayout(this);
    l->addWidget(t);
    l->addWidget(Image2);
    l->addLayout(butoane);
    l->addStretch();
}

void TConfigFrame_Sigla::InitializareFrame()
{
    // With no picture loaded under this name the label is left as it was.
    QImage imagine;
    if (IncarcaPozaDinDB(Denumire, imagine))
        Image2->setPixmap(QPixmap::fromImage(imagine));
}

void TConfigFrame_Sigla::RzBitBtn1Click()
{
    const QString cale = AlegeFisier();
    if (cale.isEmpty())
        return;
    QFile f(cale);
    if (!f.open(QIODevice::ReadOnly))
        throw EroareAplicatie(QStringLiteral("Fisierul \"") + cale + QStringLiteral("\" nu poate fi citit!"));
    // The file's own bytes are what gets stored. Decoding them serves only to check the format and
    // to show the picture, so nothing is lost to a second JPEG compression.
    const QByteArray octeti = f.readAll();
    QImage imagine;
    // refused before anything is shown or written
    if (!imagine.loadFromData(octeti, "JPG"))
        throw EroareAplicatie(QStringLiteral("Fisierul ales nu este o imagine JPEG valida!"));
    // Stored before it is shown: if the write throws, the label still has the previous picture.
    ScriePozaCodificata(Denumire, CodificaInText(octeti));
    Image2->setPixmap(QPixmap::fromImage(imagine));
}

void TConfigFrame_Sigla::RzBitBtn2Click()
{
    if (MessageDlg(m_intrebare, TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    Image2->clear();
    // The result is ignored, as false only says that no picture was stored under this name.
    StergePoza(Denumire);
}

// The third argument is the name under which the picture is stored and looked up. Changing it
// would leave an already stored picture out of this page's reach.
TConfigFrame_SiglaRomaniei::TConfigFrame_SiglaRomaniei()
    : TConfigFrame_Sigla(QStringLiteral("TConfigFrame_SiglaRomaniei"), QStringLiteral("Sigla Romaniei"),
                         QStringLiteral("SIGLA ROMANIEI"),
                         QStringLiteral("Sunteti pe cale sa stergeti sigla Romaniei.\r\nSigur doriti acest lucru?"))
{
}

TConfigFrame_SiglaInstitutiei::TConfigFrame_SiglaInstitutiei()
    : TConfigFrame_Sigla(QStringLiteral("TConfigFrame_SiglaInstitutiei"), QStringLiteral("Sigla primariei"),
                         QStringLiteral("SIGLA INSTITUTIEI"),
                         QStringLiteral("Sunteti pe cale sa stergeti sigla institutiei.\r\nSigur doriti acest lucru?"))
{
}

// ---- registry-office link

TConfigFrame_Integrare_Registratura::TConfigFrame_Integrare_Registratura()
    : m_salvari(QStringLiteral("Ordalis"),
                {&TCONFIGURARE::INTEGRATCUREGISTRATURA, &TCONFIGURARE::REGISTRATURA_LOCATIE_DB}, statiaUrmeazaBaza)
{
    setObjectName(QStringLiteral("TConfigFrame_Integrare_Registratura"));
    RotitaDoarCuFocus::SalveazaLaFiecareSchimbare(this);
    RzCheckBox1 = new QCheckBox(
        QStringLiteral("Programul Velor - Asistenta sociala este integrat cu programul Ordalis"), this);
    RzCheckBox1->setObjectName(QStringLiteral("RzCheckBox1"));
    Label1 = new QLabel(QStringLiteral("Locatia bazei de date pentru Ordalis:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzBitBtn1 = new QPushButton(QStringLiteral("Deschide"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    auto *rand = new QHBoxLayout;
    rand->addWidget(RzEdit1, 1);
    rand->addWidget(RzBitBtn1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(RzCheckBox1);
    l->addWidget(Label1);
    l->addLayout(rand);
    l->addStretch();
    // clicked comes from the user and not from setChecked, while textChanged also follows setText.
    // That is why InitializareFrame must block the signals of RzEdit1 when it fills it.
    connect(RzCheckBox1, &QCheckBox::clicked, this, [this] { AfiseazaErorile([this] { RzCheckBox1Click(); }); });
    connect(RzEdit1, &QLineEdit::textChanged, this, [this] { AfiseazaErorile([this] { RzEdit1Change(); }); });
    arata(false);
}

void TConfigFrame_Integrare_Registratura::arata(bool legat)
{
    Label1->setVisible(legat);
    RzEdit1->setVisible(legat);
    RzBitBtn1->setVisible(legat);
}

void TConfigFrame_Integrare_Registratura::InitializareFrame()
{
    // The guard clears the flag on the early return and on an exception as well; left set, it
    // would make RzCheckBox1Click ignore later clicks.
    FacInitializari = true;
    struct Sfarsit
    {
        bool &f;
        ~Sfarsit() { f = false; }
    } sfarsit{FacInitializari};
    RzCheckBox1->setChecked(false);
    arata(false);
    TCONFIGURARE &cfg = ConfigurareCitita();
    m_salvari.Citite();
    const bool inBaza = cfg.INTEGRATCUREGISTRATURA == u"D";
    const QString statie = locatieRegistratura().Citeste();
    const bool peStatie = !statie.isEmpty();
    if (!inBaza && !peStatie)
        return;
    // the workstation's location wins; with links in both places it is the one shown and kept
    const QString locatie = peStatie ? statie : cfg.REGISTRATURA_LOCATIE_DB;
    const bool b = RzCheckBox1->blockSignals(true);
    RzCheckBox1->setChecked(true);
    RzCheckBox1->blockSignals(b);
    arata(true);
    // Unblocked, setText would run RzEdit1Change, which marks the row as linked and saves it in
    // the middle of loading.
    const bool be = RzEdit1->blockSignals(true);
    RzEdit1->setText(locatie);
    RzEdit1->blockSignals(be);
    // Brings the two places into line. A row with "N" and a workstation with a location ends as
    // "D" with that location; a linked row and an empty workstation sends the row's location to
    // the workstation.
    if (peStatie) {
        cfg.INTEGRATCUREGISTRATURA = QStringLiteral("D");
        cfg.REGISTRATURA_LOCATIE_DB = locatie;
        m_salvari.Salveaza();
    } else {
        locatieRegistratura().Scrie(locatie);
    }
}

void TConfigFrame_Integrare_Registratura::RzCheckBox1Click()
{
    if (FacInitializari)
        return;
    const bool legat = RzCheckBox1->isChecked();
    TCONFIGURARE &cfg = ConfigurareCitita();
    cfg.INTEGRATCUREGISTRATURA = legat ? QStringLiteral("D") : QStringLiteral("N");
    // Unticking empties the stored location but leaves the text in the hidden field, so ticking
    // again stores the same location. The fields are shown or hidden only after Salveaza reports
    // success.
    cfg.REGISTRATURA_LOCATIE_DB = legat ? RzEdit1->text() : QString();
    if (m_salvari.Salveaza())
        arata(legat);
}

void TConfigFrame_Integrare_Registratura::RzEdit1Change()
{
    // There is no test of FacInitializari here; loading keeps out by blocking the field's signals.
    // Setting "D" fits, as the field is visible only while the link is on.
    TCONFIGURARE &cfg = ConfigurareCitita();
    cfg.INTEGRATCUREGISTRATURA = QStringLiteral("D");
    cfg.REGISTRATURA_LOCATIE_DB = RzEdit1->text();
    // the workstation follows the database only once the row is stored, here or on leaving the page
    m_salvari.Salveaza();
}
