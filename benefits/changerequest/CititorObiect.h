#pragma once

#include "benefits/changerequest/TObiect.h"
#include "casemodel/snapshots/CititorCerereModificare.h"

namespace UHelper_CerereDeModificareACereriiInitiale {

// The working copy as the filed copy of a change request reads it: each answer by its property name.
class TCititorObiect : public UAsistentaInput::TCititorCerereDeModificare
{
public:
    explicit TCititorObiect(const TObiect &obiect) : m_o(obiect) {}

    QString Text(const QString &proprietate) const override;
    int Intreg(const QString &proprietate) const override;
    bool Logic(const QString &proprietate) const override;
    QString DaNu(const QString &proprietate) const override;
    TDateTime Data(const QString &proprietate) const override;
    Currency Suma(const QString &proprietate) const override;

    int NumarCopii() const override;
    UAsistentaInput::LinieCopilCM Copil(int i) const override;
    int NumarPersoaneInIntretinere() const override;
    UAsistentaInput::LiniePersoanaCM PersoanaInIntretinere(int i) const override;

private:
    const TObiect &m_o;
};

}  // namespace UHelper_CerereDeModificareACereriiInitiale
