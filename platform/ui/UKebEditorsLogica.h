#pragma once

#include "core/util/Currency.h"

#include <QColor>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

// The window-free half of the in-house edit controls: what text a control accepts, how a numeric
// text reads and writes as a value, the look's state machine and the caret/selection arithmetic.

enum TKebTextEditState { tsReadOnlyCold, tsReadOnlyHover, tsReadOnlyHot, tsCold, tsHover, tsHot };

enum TKebColorVariationEnum {
    cvNoVariation,
    cvLiteBlue,
    cvLiteGreen,
    cvLiteRed,
    cvLiteLiteBlue,
    cvLiteLiteGreen,
    cvLiteLiteRed,
    cvLite,
    cvLiteLite
};

// Raises std::invalid_argument("Don't know variation") outside the nine.
QColor AplicaVariatie(const QColor &baza, TKebColorVariationEnum variatie);

TKebTextEditState StareLaPrimireaFocusului(TKebTextEditState s);
TKebTextEditState StareLaPierdereaFocusului(TKebTextEditState s);
TKebTextEditState StareLaIntrareaMouseului(TKebTextEditState s);
TKebTextEditState StareLaIesireaMouseului(TKebTextEditState s);
bool EsteStareHot(TKebTextEditState s);
bool EsteStareHover(TKebTextEditState s);

// The numeric edit's own check: digits, one optional leading "-", at most one "," or "." followed by
// at most nrCifreDupaVirgula characters, at most 17 characters besides the separator. On success every
// "." becomes ",".
bool AcceptaTextNumeric(QString &text, int nrCifreDupaVirgula);

// Values of a numeric text ("-1234,5"). A whole part that does not fit Currency raises EConvertError.
Currency NumTextCaCurrency(const QString &text);
// "-" when negative, whole part, "," and four decimals cut to four when nrCifreDupaVirgula is 4, to two otherwise.
QString CurrencyCaNumText(Currency valoare, int nrCifreDupaVirgula);
int64_t NumTextFaraZecimale(const QString &text);
// The whole part followed by the first `cifre` fraction digits (zeros added) read as one integer.
int64_t NumTextCuZecimale(const QString &text, int cifre);
// value / 10^cifre, and "," with the remainder in `cifre` digits when it is not 0; a negative value gets "-".
QString ZecimaleCaNumText(int64_t valoare, int cifre);

// Indexes of the characters of the whole part after which a thousands mark is drawn
// (1234567 gives the indexes of "1" and "4").
QList<int> PozitiiMarcajeMii(const QString &text);

// The cell (1-based caret position) under x, measured from the control's left edge; latime gives the
// pixel width of a text. Four pixels of margin come first.
int CelulaLaX(const QString &text, int x, const std::function<int(const QString &)> &latime);

// The text, the caret cell (1 before the first character) and the selection length from it
// (negative when the selection extends to the left). Every change of the text asks `accepta`.
class TKebStareEditare
{
public:
    using Acceptor = std::function<bool(QString &)>;

    QString Text;
    int CellStart = 1;
    int CellLength = 0;

    int InceputSelectie() const { return qMin(CellStart, CellStart + CellLength) - 1; }  // 0-based
    int LungimeSelectie() const { return qAbs(CellLength); }
    QString TextSelectat() const { return Text.mid(InceputSelectie(), LungimeSelectie()); }
    bool AreSelectie() const { return CellLength != 0; }

    // A whole new text: caret after its end, no selection. True when the text changed.
    bool SeteazaText(const QString &nou, const Acceptor &accepta);
    // The selection (or the caret) replaced by piece. True when the text changed.
    bool InlocuiesteSelectia(const QString &piece, const Acceptor &accepta);
    bool Backspace(const Acceptor &accepta);
    bool Sterge(const Acceptor &accepta);

    void Acasa() { CellStart = 1; CellLength = 0; }
    void Sfarsit() { CellStart = Text.size() + 1; CellLength = 0; }
    // Returns true when the caret stood at cell 1 with no selection (the control fires OnLeft).
    bool Stanga();
    // Returns true when the caret stood after the last character with no selection (OnRight).
    bool Dreapta();
    void SelecteazaPanaLaInceput() { CellLength = 1 - CellStart; }
    void SelecteazaPanaLaSfarsit() { CellLength = Text.size() + 1 - CellStart; }
    void MutaCapatulSelectiei(int delta);
    void SelecteazaTot() { CellStart = 1; CellLength = Text.size(); }
    void CuvantAnterior(bool extinde);
    void CuvantUrmator(bool extinde);
    void PuneCursorul(int celula);
    // The cell the caret is drawn at: the selection's right end when it extends right, its left end otherwise.
    int CelulaCursor() const { return CellStart + CellLength; }

private:
    int capatLiber() const { return CellStart + CellLength; }
    void mutaSauExtinde(int celula, bool extinde);
};
