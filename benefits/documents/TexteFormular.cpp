/*
 * Turns dates, amounts, codes and answers into the short strings that form fields take, with an
 * empty string, a default letter or a code standing for a missing value. The amount helpers share
 * one two-decimal formatter and differ in how they treat zero, negatives and padding. The income
 * slots are built once from the sorted item list and then shared by all callers; their name
 * methods derive the field names from the stored numbers alone.
 */
#include "TexteFormular.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/ElementeVenit.h"

#include <algorithm>

QStringList CasuteCaractere(const QString &text, int NrCasute)
{
    QStringList c;
    // The larger count wins: "ABC" with 5 boxes gives A, B, C and two empty strings, while 7
    // characters with 5 boxes give 7 entries.
    const int n = std::max<int>(NrCasute, int(text.size()));
    c.reserve(n);
    for (int i = 0; i < n; ++i)
        c.append(i < text.size() ? QString(text.at(i)) : QString());
    return c;
}

QString CompuneInfoAdeverinta(const QString &Act, const QString &Nr, TDateTime Data)
{
    QString s = Act;
    if (!Nr.isEmpty())
        s = s.isEmpty() ? QStringLiteral("Nr. ") + Nr : s + QStringLiteral(", Nr. ") + Nr;
    // The word takes a capital only when nothing precedes it: a date alone starts "Din: ", one
    // after an act or a number continues with ", din: ".
    if (Data > TDateTime()) {
        const QString d = GrupConversiiData::DateToTextRo(Data);
        s = s.isEmpty() ? QStringLiteral("Din: ") + d : s + QStringLiteral(", din: ") + d;
    }
    return s;
}

QString Suma2(Currency Suma)
{
    return GrupConversiiNumerice::CurrToStr(Suma, 2);
}

QString TextCantitate(Currency Valoare, bool Hectare)
{
    return Suma2(Valoare) + (Hectare ? QStringLiteral(" Ha") : QStringLiteral(" Buc"));
}

QString AliniazaSumaLaDreapta(Currency Suma)
{
    if (Suma < Currency())
        return QString();
    // One blank for each limit the sum stays below: 50 lei is under 100, 1000 and 10000 and gets
    // three, 10000 lei gets none.
    int blancuri = 0;
    for (int prag : {10, 100, 1000, 10000})
        if (Suma < Currency::FromLei(prag))
            ++blancuri;
    return QString(blancuri, u' ') + Suma2(Suma);
}

QString SumaSauGol(Currency Suma)
{
    return Suma == Currency() ? QString() : Suma2(Suma);
}

QString SexDinCNP(const QString &CNP)
{
    if (CNP.isEmpty())
        return QStringLiteral("N");
    return QStringLiteral("13579").contains(CNP.at(0)) ? QStringLiteral("M") : QStringLiteral("F");
}

QString DataInCasute(TDateTime Data)
{
    return Data > TDateTime() ? DateToText_zzllaa(Data) : QString();
}

QString DataInLitereSauGol(TDateTime Data)
{
    return Data.IsZero() ? QString() : GrupConversiiData::DateToTextRo(Data);
}

QString TipActIdentitate(int Cod, bool CuCN)
{
    switch (Cod) {
    case 1: return QStringLiteral("BI");
    case 2: return QStringLiteral("CI");
    case 3: return CuCN ? QStringLiteral("CN") : QString();
    default: return QString();
    }
}

int RaspunsNuDa(int Index)
{
    return Index == 0 || Index == 1 ? Index : -1;
}

QString DaSauNu(const QString &Valoare)
{
    return Valoare == u"D" ? QStringLiteral("D") : QStringLiteral("N");
}

QString NumarSauGol(int Numar)
{
    return Numar > 0 ? QString::number(Numar) : QString();
}

int RegimTermicCunoscut(int Regim)
{
    switch (Regim) {
    case -1: return 0;
    case 0:
    case 1:
    case 2:
    case 3:
    case 8: return Regim;
    default:
        throw EroareAplicatie(QStringLiteral("Pentru regimul termic stiu interpreta doar valorile: 1, 2, 3, 8, iar eu am primit ")
                              + QString::number(Regim));
    }
}

QString SlotVenit::Info() const
{
    return QStringLiteral("h%1_info").arg(Slot);
}

QString SlotVenit::Valoare() const
{
    // Slot 2 and the slots from 200 up take a lower-case h: 2 gives "h2_valoare", 12 gives
    // "H12_valoare", 201 gives "h201_valoare".
    return Slot == 2 || Slot >= 200 ? QStringLiteral("h%1_valoare").arg(Slot) : QStringLiteral("H%1_valoare").arg(Slot);
}

QString SlotVenit::Coloana() const
{
    return QStringLiteral("H%1_%2").arg(Sectiune).arg(Element);
}

const std::vector<SlotVenit> &SloturiVenit()
{
    static const std::vector<SlotVenit> s = [] {
        std::vector<UStructuriDate::ElementVenit> e = UStructuriDate::ElementeVenit();
        // Ordinary slots are numbered by position, so this order by section, then number, decides
        // which item gets which slot.
        std::sort(e.begin(), e.end(), [](const auto &a, const auto &b) {
            return a.Sectiune != b.Sectiune ? a.Sectiune < b.Sectiune : a.Numar < b.Numar;
        });
        std::vector<SlotVenit> v;
        // Advances for ordinary items only; the two with fixed slots leave it alone, so the items
        // after them are numbered as if those two were absent.
        int slot = 0;
        for (const auto &x : e) {
            // the two items added later keep slots of their own after the form's 80 lines
            if (x.Sectiune == 5 && x.Numar == 11)
                v.push_back({200, 5, 11});
            else if (x.Sectiune == 8 && x.Numar == 10)
                v.push_back({201, 8, 10});
            else
                v.push_back({++slot, x.Sectiune, x.Numar});
        }
        return v;
    }();
    return s;
}
