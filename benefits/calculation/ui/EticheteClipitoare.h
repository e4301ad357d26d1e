#pragma once

class QLabel;

// Makes the label's red text blink for as long as the label lives.
void FaClipitoare(QLabel *Eticheta);
