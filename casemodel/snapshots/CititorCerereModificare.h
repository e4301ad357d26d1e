#pragma once

#include "casemodel/snapshots/ColoaneBK.h"

#include <QString>

namespace UAsistentaInput {

// Line state of a change request's lines (same values as the change request's own).
enum TStareLinieC : unsigned char { slCNou = 0, slCVechi = 1, slCModificat = 2, slCSters = 3 };

// One child line of a change request, with its current values.
struct LinieCopilCM
{
    TStareLinieC Stare = slCVechi;
    QString NUME, PRENUME;
    int VARSTA = 0;
    QString CNP, SCOALA, CLASA;
    int REALIZEAZA_VENITURI_DIN_MUNCA = 0;
    int BENEFICIAZA_DE_ALTA_ASISTENTA = 0;
    QString TARA_ALTA_ASISTENTA;
    int TIP_ACT_IDENTITATE = 0;
    QString SERIE_ACT_IDENTITATE, NR_ACT_IDENTITATE;
    int GRAD_RUDENIE = 0;
    int TIP_SCOALA = 0;
    QString GRAD_DIZABILITATE;
    int ID_LOCALITATE_SCOALA = -1;
    int MOTIVUL_SCHIMBARII = 0;
};

// The values a dependant carries in a snapshot, as the change request's line and the stored rows hold them.
struct DatePersoanaBK : RandBK
{
    QString NUME, PRENUME, CNP, TIP_BULETIN, SERIE_BULETIN, NR_BULETIN, BULETIN_ELIBERAT_DE;
    TDateTime BULETIN_ELIBERAT_LA_DATA;
    QString SERIE_PASAPORT, NR_PASAPORT, LOCALITATE, STRADA, NR, COD_POSTAL, BLOC, SC, ETAJ, AP, OFICIU_POSTAL,
        TELEFON;
    int RESEDINTA_IN_AFARA_TARII = 0;
    int TIP_ALTA_TARA = 0;
    QString ALTA_TARA, ALTA_LOCALITATE;
    int SITUATIA_SCOLARA = 0;
    QString SITUATIA_PROFESIONALA_DETALII;
    int BENEFICIAZA_DE_ALTA_ASISTENTA = 0;
    QString BENEFICIAZA_DE_ALTA_ASIST_DIN_T;
    int SITUATIA_PROFESIONALA = 0;
    int LUCREAZA_IN_AFARA_TARII = 0;
    QString LUCREAZA_IN_AFARA_TARII_TARA, GRAD_DIZABILITATE;
    bool PERSOANA_NOUA = false;
    int RELATIE_RUDENIE = 0;
    int MOTIVUL_SCHIMBARII = 0;
};

struct LiniePersoanaCM
{
    TStareLinieC Stare = slCVechi;
    DatePersoanaBK Date;
};

// What the snapshot of a change request reads of the change request's working copy: the
// current value of each answer by its property name ("a1_cnp", "f_ENERGIE_TERMICA_FURNIZOR",
// "h5_11_valoare", "VenitLunarTotalAlFamiliei"), and its child and dependant lines. The change
// request implements it; an unknown name raises, so that a misspelt property never reads as empty.
class TCititorCerereDeModificare
{
public:
    virtual ~TCititorCerereDeModificare() = default;

    virtual QString Text(const QString &proprietate) const = 0;
    virtual int Intreg(const QString &proprietate) const = 0;
    virtual bool Logic(const QString &proprietate) const = 0;
    // A yes/no answer as filed: "D", "N", or empty for one never given.
    virtual QString DaNu(const QString &proprietate) const
    {
        return Logic(proprietate) ? QStringLiteral("D") : QStringLiteral("N");
    }
    virtual TDateTime Data(const QString &proprietate) const = 0;
    virtual Currency Suma(const QString &proprietate) const = 0;

    virtual int NumarCopii() const = 0;
    virtual LinieCopilCM Copil(int i) const = 0;
    virtual int NumarPersoaneInIntretinere() const = 0;
    virtual LiniePersoanaCM PersoanaInIntretinere(int i) const = 0;
};

} // namespace UAsistentaInput
