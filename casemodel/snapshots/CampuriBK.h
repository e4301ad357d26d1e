// Field declarations from a snapshot's column file: included inside the record's body.
#define VELOR_BK_I(camp, coloana) int camp = 0;
#define VELOR_BK_T(camp, coloana, latime) QString camp;
#define VELOR_BK_D(camp, coloana) TDateTime camp;
#define VELOR_BK_S(camp, coloana) Currency camp;
#define VELOR_BK_STEAG(camp, coloana) bool camp = false;
#define VELOR_BK_DANU(camp, coloana) bool camp = false;
#define VELOR_BK_FARA(coloana)
