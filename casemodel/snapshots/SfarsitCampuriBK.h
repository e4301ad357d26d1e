// Ends a use of a snapshot's column file (included again for each use).
#undef VELOR_BK_I
#undef VELOR_BK_T
#undef VELOR_BK_D
#undef VELOR_BK_S
#undef VELOR_BK_STEAG
#undef VELOR_BK_DANU
#undef VELOR_BK_FARA
