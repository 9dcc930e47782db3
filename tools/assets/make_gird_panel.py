#!/usr/bin/env python3
"""Writes the nine-grid box panel's template, assets/UI/GirdPanel.json.

Nine cells, three to a row, on one card under an orange header with a close
button, and under them the draw button: the free draw, or in its place the
video draw (the panel shows one of the two). Each cell is one object with
the cell's two components, GirdItem and GirdImg, for box id 0..8:

    Reward   the prize picture (the panel gives it the coin or the brawn
             picture) with the prize's amount under it
    Cover    the closed box, hidden once the box is opened

The amounts shown are the panel's prize table
(tests/game/ninegrid/gird_panel_test.cpp compares them).

    python3 tools/assets/make_gird_panel.py

assets/GENERATED lists the file; tools/check_generated.sh fails when the
checked-in copy is stale.
"""
import json
import pathlib
import sys

# The node builders every panel template shares; no bytecode beside the
# generators (check_generated.sh counts every file a generator writes).
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from panel_nodes import button, fill, image, label, localised, node, rect, text  # noqa: E402

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "UI" / "GirdPanel.json"

# Box id -> amount; even ids pay coins, odd ids brawns.
PRIZES = [100, 1, 200, 2, 300, 3, 400, 4, 2000]

ORANGE = "#FF8A3D"
GREEN = "#27C26C"
RED = "#F0474B"
INK = "#2B2D42"
GREY_TEXT = "#8A8FA3"
CELL_CARD = "#F1F3F7"

CARD_SIZE = (1000, 1500)
HEADER_Y = 675
CELL = 290
COLUMNS = [-305, 0, 305]
ROWS = [340, 35, -270]
DRAW_Y = -590
DRAW_SIZE = (560, 130)


def cell(box):
    pos = (COLUMNS[box % 3], ROWS[box // 3])
    reward = node(
        "Reward",
        [rect((150, 150), (0, 30)), image("UI/Icons/coin", aspect=True)],
        [node("Amount", [rect((CELL - 30, 70), (0, -115)), text(str(PRIZES[box]), 56, INK)])],
    )
    cover = node("Cover", [rect((250, 250), (0, 0)), image("UI/Grid/box", aspect=True)])
    return node(
        f"Box{box}",
        [
            rect((CELL, CELL), pos),
            image("UI/Art/card", CELL_CARD, sliced=True),
            {"type": "GirdItem", "id": box, "box": f"Form/Cells/Box{box}/Cover"},
            {"type": "GirdImg", "id": box, "reward": f"Form/Cells/Box{box}/Reward"},
        ],
        [reward, cover],
    )


def draw_buttons():
    icon_x = -DRAW_SIZE[0] / 2 + 62
    free = button("Free", DRAW_SIZE, (0, DRAW_Y), GREEN, [label("免费抽取", "FREE DRAW", 52)])
    video = button(
        "Video",
        DRAW_SIZE,
        (0, DRAW_Y),
        ORANGE,
        [
            node("Icon", [rect((76, 76), (icon_x, 4)), image("UI/Icons/video", aspect=True)]),
            label("看视频抽取", "WATCH TO DRAW", 46, place=rect((DRAW_SIZE[0] - 120, DRAW_SIZE[1]), (44, 0))),
        ],
    )
    video["active"] = False
    return [free, video]


def panel():
    card_w, card_h = CARD_SIZE
    form = node(
        "Form",
        [fill()],
        [
            node("Card", [rect(CARD_SIZE, (0, 0)), image("UI/Art/card", sliced=True, raycast=True)]),
            node(
                "Header",
                [rect((card_w, 150), (0, HEADER_Y)), image("UI/Art/header", ORANGE, sliced=True, raycast=True)],
                [label("九宫格", "NINE-GRID BOX", 64)],
            ),
            node(
                "Subtitle",
                [
                    rect((card_w - 100, 60), (0, HEADER_Y - 115)),
                    text("Every box holds a prize; two draws are free", 36, GREY_TEXT),
                    localised("每个宝箱都有奖励 前两次免费抽取", "Every box holds a prize; two draws are free"),
                ],
            ),
            node("Cells", [rect((card_w, card_h), (0, 0))], [cell(box) for box in range(9)]),
            *draw_buttons(),
            node(
                "Close",
                [
                    rect((100, 100), (card_w / 2 - 60, HEADER_Y)),
                    image("UI/Art/button", RED, sliced=True, raycast=True),
                    {"type": "Button"},
                ],
                [node("X", [rect((64, 64), (0, 4)), image("UI/Icons/close")])],
            ),
        ],
    )
    return {
        "name": "GirdPanel",
        "id": "panel",
        "components": [
            fill(),
            image(None, "#0B1026B8", raycast=True),
            {
                "type": "GirdPanel",
                "rectTransform": "#panel",
                "IsPortrait": True,
                "formTransForm": "Form",
                "backButton": "Form/Close",
                "closeBtn": "Form/Close",
                "openBtn": "Form/Video",
                "freeBtn": "Form/Free",
                "Items": [f"Form/Cells/Box{box}" for box in range(9)],
                "imgs": [f"Form/Cells/Box{box}" for box in range(9)],
                "sprites": ["UI/Icons/coin", "UI/Icons/brawn"],
            },
        ],
        "children": [form],
    }


def main():
    OUT.write_text(json.dumps(panel(), indent=1, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    main()
