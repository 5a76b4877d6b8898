#!/usr/bin/env python3
"""Expected places on the fixed-layout examination page, worked out from the
layout rules by quadrant and distance from the midline (not by the band
formulas the program uses). Writes tooth_positions.csv and image_positions.csv.

Tooth numbers: quadrant q (first digit), position i from the midline (second).
Adult teeth are 27 px apart, primary teeth 43.2 px; the patient's right
quadrants (1, 4, 5, 8) run leftwards from x 30 + (last - i) * step, the left
quadrants (2, 3, 6, 7) start at x 251 next to the cross. Upper jaw (1, 2, 5, 6)
at y 715, lower jaw at y 743.

Images: one image at (205, 215); two at (90, 215) and (w0 + 120, 215) - a
30 px gap after the first image drawn at x 90; four at (180, 215), with the
second column 30 px after the wider image of the first column and the second
row 30 px below the taller image of the first row.
"""
import csv
from pathlib import Path

HERE = Path(__file__).resolve().parent


def tooth_place(tooth):
    q, i = divmod(tooth, 10)
    primary = q >= 5
    step = 43.2 if primary else 27.0
    last = 5 if primary else 8
    right_side = q in (1, 4, 5, 8)
    x = 30 + (last - i) * step if right_side else 251 + (i - 1) * step
    y = 715 if q in (1, 2, 5, 6) else 743
    return round(x, 4), y


def image_places(division, sizes):
    if division == 1:
        return [(205, 215)]
    if division == 2:
        first_x = 90
        return [(first_x, 215), (first_x + sizes[0][0] + 30, 215)]
    col0_x, row0_y = 180, 215
    col1_x = col0_x + max(sizes[0][0], sizes[2][0]) + 30
    row1_y = row0_y + max(sizes[0][1], sizes[1][1]) + 30
    return [(col0_x, row0_y), (col1_x, row0_y), (col0_x, row1_y), (col1_x, row1_y)]


def main():
    teeth = [q * 10 + i for q in (1, 2, 3, 4) for i in range(1, 9)]
    teeth += [q * 10 + i for q in (5, 6, 7, 8) for i in range(1, 6)]
    with open(HERE / "tooth_positions.csv", "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["tooth", "x", "y"])
        for t in sorted(teeth):
            x, y = tooth_place(t)
            w.writerow([t, x, y])

    cases = [
        ("one image", 1, [(300, 200)]),
        ("two portrait", 2, [(300, 450), (225, 450)]),
        ("two, first cell empty", 2, [(0, 0), (300, 450)]),
        ("four mixed", 4, [(150, 112), (100, 150), (120, 225), (150, 100)]),
        ("four, missing first", 4, [(0, 0), (150, 225), (90, 225), (150, 80)]),
        ("four, all missing", 4, [(0, 0)] * 4),
    ]
    with open(HERE / "image_positions.csv", "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["case", "division", "sizes", "positions"])
        for name, division, sizes in cases:
            places = image_places(division, sizes)
            w.writerow([name, division,
                        " ".join(f"{a}x{b}" for a, b in sizes),
                        " ".join(f"{a},{b}" for a, b in places)])


if __name__ == "__main__":
    main()
