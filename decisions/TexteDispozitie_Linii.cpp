/*
 * Holds the standing legal wording of a decision's considerations and hands it out one line at a
 * time, by number. A caller gives a number and gets back a pointer to constant text, with no
 * database, cache or changing state involved, so the lookup may be called in any order and as
 * often as needed. A null result has two meanings that are not told apart: the line is one whose
 * text is put together elsewhere, or the number lies outside the table. The caller must therefore
 * test the pointer before building a string from it.
 */
#include "decisions/TexteDispozitie_Linii.h"

namespace UHelper_DispozitiaPrimarului_N {

// The considerations' fixed lines, as the decisions print them (their typos included:
// the printed documents have always carried them; a law cited by a number that does not
// exist is set right). Lines 1, 2 and 13 are composed.
const char *LinieConsiderenteFixa(int nr)
{
    static const char *const linii[41] = {
        /*  1 */ nullptr,
        /*  2 */ nullptr,
        /*  3 */ "- fisa de calcul prin care se stabileste numarul de ore de actiuni sau lucrari in interes local;",
        /*  4 */ "- prevederile Legii 416 / 2001 privind venitul minim garantat cu modificarile si completarile ulterioare aprobate prin Legea 276 / 2010 si OUG 42 / 2013;",
        /*  5 */ "- prevederile HG 778 / 2013 si HG 50 / 2011 pentru aprobarea normelor metodologice de aplicare a Legii 416 / 2001 privind venitul minim garantat cu modificarile si completarile ulterioare;",
        /*  6 */ "- prevederile Legii 292 / 2011 privind organizarea, functionarea si finantarea sistemului national de asistenta sociala.",
        /*  7 */ "- prevederile Art. 8, Art. 42 alin.(4), Art. 43 si Art. 80 - 85 din Legea Nr. 24 / 2000, republicata, cu modificarile si completarile ulterioare, privind normele de tehnica legislativa pentru elaborarea actelor normative;",
        /*  8 */ "- prevederile art. 63, alin. (5), lit. a) din legea nr. 215 / 2001 privind administratia publica locala, republicata, cu modificarile si completarile ulterioare;",
        /*  9 */ "- prevederile art. 63, alin. (5), lit a) din Legea nr. 215 / 2001 privind administratia publica locala, republicata, cu modificarile si completarile ulterioare;",
        /* 10 */ "- prevederile Art. 63, alin (5), lit a) din Legea nr. 215 / 2001 privind administratia publica locala, republicata, cu modificarile si completarile ulterioare;",
        /* 11 */ "In temeiul art. 61 si art. 68 din Legea 215 / 2001 privind administratia publica locala, republicata, cu modificarile si completarile ulterioare",
        /* 12 */ "In temeiul art. 61 alin. (2) si art. 68 din Legea nr. 215 / 2001 privind administratia publica locala, republicata, cu modificarile si completarile ulterioare",
        /* 13 */ nullptr,
        /* 14 */ "- prevederile Art. 28 alin.(2) si alin.(5) din Legea 416 / 2001 privind venitul minim garantat cu modificarile si completarile ulterioare aprobate prin Legea 276 / 2010 si OUG 42 / 2013;",
        /* 15 */ "- prevederile Art. 41, Art. 42, Art. 44 si Art. 45 din HG nr. 50 / 2011, pentru aprobarea normelor metodologice de aplicare a prevederilor Legii 416 / 2001, privind venitul minim garantat, cu modificarile si completarile ulterioare;",
        /* 16 */ "- prevederile Legii nr. 277 / 2010 privind alocatia pentru sustinerea familiei, coroborat cu Hotararea de Guvern a Romaniei nr. 38 / 2011 privind normele de aplicare a Legii nr. 277 / 2010, cu modificarile si completarile ulterioare;",
        /* 17 */ "- H.G.R nr. 559/2017 pentru modificarea si completarea Normelor metodologice de aplicare a prevederilor Legii nr. 416/2001 privind venitul minim garantat, aprobate prin Hotararea Guvernului nr. 50/2011, a Normelor metodologice de aplicare a prevederilor Legii nr. 277/2010 privind alocatia pentru sustinerea familiei, aprobate prin Hotararea Guvernului nr. 38/2011;",
        /* 18 */ "- prevederile art. 1, art. 6, alin (2), art. 12, alin (1), art. 14, alin (1), art. 30. alin (1) din Legea 416 / 2001 privind venitul minim garantat, cu modificarile si completarile ulterioare; ",
        /* 19 */ "- prevederile art. 14 si art. 24 din Normele Metodologice de aplicare a prevederilor Legii 416/2001 privind venitul minim garantat, aprobate prin H.G. Nr. 50 din 19 ianuarie 2011 cu modificarile si completarile ulterioare;",
        /* 20 */ "- prevederile O.U.G. Nr. 70 din 31 august 2011 privind masurile de protectie sociala in perioada sezonului rece cu modificarile si completarile ulterioare; ",
        /* 21 */ "- prevederile O.U.G. Nr. 920 din 21 septembrie 2011 pentru aprobarea normelor metodologice de aplicare a prevederilor O.U.G. Nr. 70 / 2011 cu modificarile si completarile ulterioare;",
        /* 22 */ "- Prevederile Art. 2, Art. 3 - alin.(1), Art. 5, Art. 6 din Legea nr. 248 / 28.10.2015 privind stimularea participarii in invatamantul prescolar a copiilor provenind din familii defavorizate, cu modificarile si completarile ulterioare;",
        /* 23 */ "- Prevederile Art.2 - alin.(1), Art. 7 alin. (1) - (3) si alin. (8), Art. 8 alin.(1) si alin.(5), Art. 12, alin.(1), Art. 13 alin.(1) si Art. 14 alin(1) din HG 15 / 2016 pentru normele metodologice de aplicare a prevederilor Legii Nr. 248 / 2015;",
        /* 24 */ "- prevederile Art. 75 alin. (2) din Legea nr. 416 / 2001, privind venitul minim garantat cu modificarile si completarile ulterioare;",
        /* 25 */ "- prevederile Art. 33 alin. (1), litera \"b\" si alin. (2) din Hotararea Guvernului Nr. 50 pentru aprobarea normelor metodologice de aplicare a prevederilor Legii nr. 416 / 2001, privind venitul minim garantat, cu modificarile si completarile ulterioare;",
        /* 26 */ "- prevederile Art. 25 alin. (2) si Art. 29 alin(1) litera \"e\" din Legea Nr. 277/2010 cu modificarile si completarile ulterioare;",
        /* 27 */ "- prevederile Art. 15, alin. (1) din Hotararea Guvernului Nr. 38 din 19.01.2011 pentru aprobarea Normelor metodologice de aplicare a prevederilor Legii nr. 277 / 2010 privind alocatia pentru sustinerea familiei;",
        /* 28 */ "- prevederile Art. 14 alin. (3), din Legea nr. 416 / 2001 privind venitul minim garantat, cu modificarile si completarile ulterioare;",
        /* 29 */ "- prevederile Art. 32 din Hotararea Guvernului nr 50 / 2011 pentru aprobarea Normelor metodologice de aplicare a prevederilor Legii nr. 416 / 2001 privind venitul minim garantat;",
        /* 30 */ "- prevederile Art. 24 si Art. 26 din Legea nr. 277 / 2010 cu modificarile si completarile ulterioare;",
        /* 31 */ "- prevederile Art. 16 din Hotararea Guvernului nr. 38 din 19.01.2011 pentru aprobarea Normelor metodologice de aplicare a legii 277 / 2010 privind alocatia pentru sustinerea familiei;",
        /* 32 */ "- prevederile Art. 19 din Legea 416/2001 privind venitul minim garantat, cu modificarile si completarile ulterioare;",
        /* 33 */ "- prevederile Art. 34 alin. (1) din Hotararea Guvernului Nr. 50/2011 pentru aprobarea normelor de aplicare a prevederilor Legii nr. 416/2001 privind venitul minim garantat;",
        /* 34 */ "- prevederile Art. 20 alin. (1) litera \"a\" din Legea nr. 416/2001, privind venitul minim garantat, cu modificarile si completarile ulterioare;",
        /* 35 */ "- prevederile Art. 35 alin. (1) litera \"a\" din Hotararea Guvernului Nr. 50/2011 pentru aprobarea Normelor metodologice de aplicare a prevederilor Legii nr. 416/2001 privind venitul minim garantat;",
        /* 36 */ "- prevederile Art. 26 si Art. 28 din Legea 277/2010 privind alocatia pentru sustinerea familiei cu modificarile si completarile ulterioare;",
        /* 37 */ "- prevederile Art. 16 din Hotararea Guvernului nr. 38/2011 pentru aprobarea normelor metodologice de aplicare a prevederilor Legii nr. 277/2010 privind alocatia pentru sustinerea familiei;",
        /* 38 */ "- prevederile O.U.G. nr. 70/2011 privind masurile de protectie sociala in perioada sezonului rece;",
        /* 39 */ "- H.G. nr. 778/2013 pentru aprobarea normelor metodologice de aplicare a prevederilor O.U.G. nr. 70/2011 privind masurile de protectie sociala in perioada sezonului rece;",
        /* 40 */ "- De revenit, pentru ca inca nu stiu exact cum ar trebui sa arate textul vietii",
        /* 41 */ "- De revenit, pentru ca inca nu stiu despre ce-i vorba",
    };
    // The range is tested before the array is read, so 1 gives slot 0, 41 gives slot 40, and 0, 42
    // or a negative number gives nullptr without touching the table. A number such as 13 passes
    // the test and returns the nullptr stored in its slot. The limit repeats the array's size, and
    // the two must change together: a larger table with the old limit would hide its new lines,
    // and a larger limit would read past the end. The text lives as long as the program, so the
    // caller may keep the pointer and must not free it.
    return nr >= 1 && nr <= 41 ? linii[nr - 1] : nullptr;
}

} // namespace UHelper_DispozitiaPrimarului_N
