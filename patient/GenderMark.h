#pragma once

class QRadioButton;

// The gender choice of the patient forms, white text on the dark panes. The
// indicator is drawn by the style sheet: the platform style paints its dot in
// the text colour, white on the white disc, so the choice could not be seen.
void styleGenderChoice(QRadioButton *man, QRadioButton *woman);
