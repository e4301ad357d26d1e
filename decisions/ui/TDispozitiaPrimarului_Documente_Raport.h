#pragma once

#include "decisions/DocumenteDispozitii.h"
#include "platform/report/DataTable.h"
#include "platform/report/Functions.h"
#include "platform/report/Layout.h"

#include <QImage>

class TCoadaPublicare;

// The printed design of the decision documents: A4, one decision per page; never shown.
class TDispozitiaPrimarului_Documente_Raport
{
public:
    TDispozitiaPrimarului_Documente_Raport();

    // The country's and the town hall's emblems; a missing picture leaves its corner empty.
    void IncarcaSiglele();
    void ScrieAntet(const UHelper_DispozitiaPrimarului_N::TAntetDispozitii &a);
    void AdaugaDispozitie(const UHelper_DispozitiaPrimarului_N::TDispozitieCompusa &d);
    int NrDispozitii() const { return dsDispozitii.RowCount(); }

    // Writes the decisions composed since the last call as one PDF at FilePath and empties them;
    // with a queue, the file waits there to be uploaded and announced after the commit.
    // Without any decision composed nothing is written.
    void PublicaDocumentul(const QString &FilePath, const QString &FileName, const QString &DateText,
                           const QString &Title, TCoadaPublicare *Coada);

    report::DataTable dsDateGenerale;
    report::DataTable dsDispozitii;
    QImage PozaStema;
    QImage SiglaInstitutiei;
    report::Report Raport;

private:
    void Proiecteaza();
    report::FunctionRegistry m_functii;
};
