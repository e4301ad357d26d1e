/*
 * Reads the version notes from XML into objects owned by a map keyed on the version text, with a
 * second list of raw pointers into that map sorted by ComparaVersiuni. PopuleazaLista shares one
 * stream reader with CititorAIV, whose methods consume the element they were entered on up to its
 * end, which keeps the nested loops in step. A bad entry becomes a warning, while an XML error
 * empties the whole list.
 */
#include "UStructuriDate_AIV.h"

#include "UAutoActualizare.h"
#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiData.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>

std::unique_ptr<TListaVersiuni> ListaVersiuni;

namespace {

class CititorAIV
{
public:
    CititorAIV(QXmlStreamReader &x, QStringList &avertismente) : m_x(x), m_avertismente(avertismente) {}

    // the version element's children, in any order
    std::unique_ptr<TVersiune> Versiune()
    {
        auto v = std::make_unique<TVersiune>();
        while (m_x.readNextStartElement()) {
            const auto nume = m_x.name();
            if (nume == u"Numar") {
                v->Versiune = m_x.readElementText().trimmed();
            } else if (nume == u"Data") {
                const QString text = m_x.readElementText().trimmed();
                try {
                    v->DataRelease = GrupConversiiData::TextRo_zz_ll_aaaa_cu_punct_intre_eleToDate(text);
                } catch (const EConvertError &) {
                    // Only the date is lost: the version is kept with its default DataRelease.
                    m_avertismente << QStringLiteral("Data \"%1\" nu este o data valida.").arg(text);
                }
            } else if (nume == u"Titluri") {
                Titluri(v->ListaTitluri);
            } else {
                m_avertismente << QStringLiteral("Aici ai uitat sa implementezi despre tag-ul: \"%1\"").arg(nume);
                // Without the skip, the unknown element's children would be read as if they
                // belonged to the version.
                m_x.skipCurrentElement();
            }
        }
        return v;
    }

private:
    // An entry is copied into the list at each Detalii, so it carries the Descriere read before
    // that point.
    void Titluri(TListaTitluri &titluri)
    {
        while (m_x.readNextStartElement()) {
            TTitlu t;
            while (m_x.readNextStartElement()) {
                if (m_x.name() == u"Descriere") {
                    t.Denumire = m_x.readElementText().trimmed();
                } else if (m_x.name() == u"Detalii") {
                    // A title may hold several Detalii, each making its own entry; clearing keeps
                    // the earlier details out of the next one.
                    t.ListaDetalii.clear();
                    while (m_x.readNextStartElement()) {
                        if (m_x.name() == u"Detaliu")
                            t.ListaDetalii.push_back({m_x.readElementText().trimmed()});
                        else
                            m_x.skipCurrentElement();
                    }
                    // a change counts once its details are read
                    titluri.push_back(t);
                } else {
                    m_x.skipCurrentElement();
                }
            }
        }
    }

    QXmlStreamReader &m_x;
    QStringList &m_avertismente;
};

bool esteVersiune(const QString &text)
{
    try {
        // The comparison is made only for the EConvertError it raises on a malformed number; its
        // result is not used.
        ComparaVersiuni(text, QStringLiteral("0"));
        return !text.isEmpty();
    } catch (const EConvertError &) {
        return false;
    }
}

} // namespace

void TListaVersiuni::PopuleazaLista(const QString &LocatieXML)
{
    // Everything is reset before the first return, so a file that cannot be opened does not leave
    // the previous notes in place. The pointers in m_ordine end with Dict's objects and must go
    // with them.
    Dict.clear();
    m_ordine.clear();
    max_ver.clear();
    m_avertismente.clear();

    QFile fisier(LocatieXML);
    if (!fisier.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader x(&fisier);
    if (!x.readNextStartElement() || x.name() != u"XML")
        return;

    CititorAIV cititor(x, m_avertismente);
    while (x.readNextStartElement()) {
        if (x.name() != u"Versiuni") {
            x.skipCurrentElement();
            continue;
        }
        while (x.readNextStartElement()) {
            // Any element under Versiuni is taken as a version, whatever its tag. It is consumed
            // whole before being checked, so a rejected one needs no skip.
            std::unique_ptr<TVersiune> v = cititor.Versiune();
            if (!esteVersiune(v->Versiune)) {
                m_avertismente << QStringLiteral("Versiunea \"%1\" nu are un numar valid.").arg(v->Versiune);
                continue;
            }
            // Repeats are found by exact text, and the first one read stays.
            if (Dict.count(v->Versiune)) {
                m_avertismente << QStringLiteral("Versiunea %1 apare de mai multe ori.").arg(v->Versiune);
                continue;
            }
            if (max_ver.isEmpty() || ComparaVersiuni(v->Versiune, max_ver) > 0)
                max_ver = v->Versiune;
            // A separate copy, so the key does not refer into the object handed over in the same
            // call.
            const QString cheie = v->Versiune;
            Dict.emplace(cheie, std::move(v));
        }
    }
    if (x.hasError()) {
        // a broken file is as good as none
        m_avertismente << x.errorString();
        Dict.clear();
        max_ver.clear();
    }
    // Runs after an XML error too; Dict is then empty and so is the order.
    Sortare();
}

void TListaVersiuni::Sortare()
{
    m_ordine.clear();
    for (const auto &[cheie, v] : Dict)
        m_ordine.push_back(v.get());
    // Versions that compare equal but are spelled differently keep the map's key order.
    std::stable_sort(m_ordine.begin(), m_ordine.end(), [](const TVersiune *a, const TVersiune *b) {
        return ComparaVersiuni(a->Versiune, b->Versiune) > 0;
    });
}

const TVersiune *TListaVersiuni::Cauta(const QString &versiune) const
{
    // Looks up the exact text, not an equal version number. The pointer stays good until the next
    // PopuleazaLista.
    const auto it = Dict.find(versiune);
    return it == Dict.end() ? nullptr : it->second.get();
}
