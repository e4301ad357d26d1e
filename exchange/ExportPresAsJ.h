#pragma once

#include "core/util/Currency.h"

#include <QDate>
#include <QString>
#include <vector>

// The county agency's payment document ("Anexa nr. 2") of one benefit.
enum class SituatiePresAsJ {
    VMG,
    AjutorulDeUrgenta,
    AjutorulDeInmormantare,
    AlocatiaComplementara,
    AlocatiaMonoparentala,
    AjutorulDeIncalzire,
};

// What sets one benefit's frame apart from the others.
struct DescrierePresAsJ
{
    SituatiePresAsJ situatie;
    const char *nume;        // the frame's component name
    const char *titlu;       // the bold label at the top of the frame
    const char *beneficiu;   // the first line of the document's heading
    bool cuDataPlatii;       // asks for the payment date and lists the payments of that date
};

const DescrierePresAsJ &Descriere(SituatiePresAsJ s);

// The document's header, one record per print; the date is the day of printing in words.
struct AntetPresAsJ
{
    QString JUDET, CIF, DENUMIREPRIMARIE, DATATIPARIRII;
};
// Read by SQL in a transaction rolled back at the end (when it was not already running).
AntetPresAsJ CitesteAntetPresAsJ(const QDate &azi);

struct LiniePresAsJ
{
    int NrCrt = 0;
    QString NUMEPREN;
    int NRPERS = 0;
    QString CNP;
    Currency SUMA;
};
// The VMG lines of the payments table for that payment date, numbered from 1 in the table's order.
std::vector<LiniePresAsJ> LiniiPresAsJ_VMG(const QDate &dataPlatii, const QDate &azi);
