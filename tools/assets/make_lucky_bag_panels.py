#!/usr/bin/env python3
"""Writes the lucky bag's and the lucky-bag rain's templates:

    assets/UI/FDPanel.json         the lucky bag panel
    assets/UI/FDYPanel.json        the rain panel: intro form and rain form
    assets/UI/Btn/FDBtn.json       one falling bag of the rain
    assets/UI/Operate/FD.json      what the "Random props" event instantiates (tag "FD")
    assets/UI/Operate/FDY.json     what the "Lucky bag rain" event instantiates (tag "FDY")

The panels have the look of the other cards: a white card under an orange
header with the red close button at its corner. The lucky bag's four
pictures are children of "Form/Card/Pictures" in fdIndex order (bag, gift
box, balloon, shaker), each with its animated part as child 0. The texts
the panel sets itself (the instruction and the button's label) carry no
language component; every other text does.

The rain's spawn points sit above the screen's top edge, in the order the
bags use them; the slanted ones reach far to the right, because a bag falls
as far left as it falls down (DidLine, here long enough to cross the whole
1080 x 1920 canvas).

    python3 tools/assets/make_lucky_bag_panels.py

assets/GENERATED lists the files; tools/check_generated.sh fails when the
checked-in copies are stale.
"""
import json
import pathlib
import sys

# The node builders every panel template shares; no bytecode beside the
# generators (check_generated.sh counts every file a generator writes).
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from panel_nodes import button, fill, image, localised, node, rect, text  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"

ORANGE = "#FF8A3D"
RED = "#F0474B"
YELLOW = "#FFC93C"
INK = "#2B2D42"
GREY_TEXT = "#8A8FA3"
SHADE = "#0B1026B8"
BAR_BACK = "#E3E6EC"

CARD = (920, 1240)
HEADER_Y = 545
PICTURES = ["bag", "gift", "balloon", "shaker"]

# Slanted spawn points (x, y) in canvas units from the centre, and straight ones.
ITALIC_POINTS = [(620, 1060), (1380, 1060), (1000, 1060), (1760, 1060), (810, 1060), (1570, 1060), (1190, 1060)]
DOWN_POINTS = [(-380, 1060), (120, 1060), (-130, 1060), (380, 1060), (-250, 1060), (250, 1060), (0, 1060)]
FALL_DISTANCE = 2400.0


def words(name, chinese, english, size, place, color=INK):
    return node(name, [place, text(english, size, color), localised(chinese, english)])


def close_button(pos):
    return button("Close", (100, 100), pos, RED, [node("X", [rect((64, 64), (0, 4)), image("UI/Icons/close")])])


def card(size, title_ch, title_en, children):
    width, height = size
    header_y = height / 2 - 75
    return [
        node("Card", [rect(size, (0, 0)), image("UI/Art/card", sliced=True, raycast=True)], children),
        node("Header", [rect((width, 150), (0, header_y)), image("UI/Art/header", ORANGE, sliced=True, raycast=True)],
             [words("Label", title_ch, title_en, 64, fill(), "#FFFFFF")]),
    ]


def bag_picture(name, sprite, size, pos, active=True):
    """A picture on a soft glow; its child 0 is the part that pops in and swings."""
    return node(name, [rect(size, pos), image("UI/Art/glow", "#FFE9A8")],
                [node("Art", [rect(size, (0, 0)), image("UI/LuckyBag/" + sprite, aspect=True)])], active)


def panel_root(name, panel, form_children):
    return {
        "name": name,
        "id": "panel",
        "components": [fill(), image(None, SHADE, raycast=True), panel],
        "children": [node("Form", [fill()], form_children)],
    }


def fd_panel():
    width, height = CARD
    pictures = [bag_picture(f"Picture{i}", sprite, (500, 500), (0, 200), active=False)
                for i, sprite in enumerate(PICTURES)]
    bar = node("Bar", [rect((720, 50), (0, -225)), image("UI/Art/bar", BAR_BACK, sliced=True),
                       {"type": "Slider", "fillRect": "Form/Card/Bar/Fill"}], [
        node("Fill", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                       "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
                      image("UI/Art/bar_fill", YELLOW, sliced=True)]),
    ])
    children = [
        node("Pictures", [fill()], pictures),
        # Room for two lines: the gift box's English instruction wraps.
        node("Context", [rect((width - 100, 130), (0, -115)), text("Quick click to help open the lucky bag!", 40)]),
        bar,
        button("Open", (520, 150), (0, -420), ORANGE,
               [node("Label", [fill(), text("OPEN", 60, "#FFFFFF")])]),
    ]
    form = card(CARD, "福袋", "LUCKY BAG", children) + [close_button((width / 2 - 60, height / 2 - 75))]
    panel = {
        "type": "FDPanel",
        "rectTransform": "#panel",
        "IsPortrait": True,
        "formTransForm": "Form",
        "backButton": "Form/Close",
        "FdTypeObj": [f"Form/Card/Pictures/Picture{i}" for i in range(len(PICTURES))],
        "closeBtn": "Form/Close",
        "openBtn": "Form/Card/Open",
        "fdBtnText": "Form/Card/Open/Label",
        "fdContext": "Form/Card/Context",
        "fdSlider": "Form/Card/Bar",
        "closeBtnTime": 5,
    }
    return panel_root("FDPanel", panel, form)


def spawn_points(name, points):
    return node(name, [fill()], [node(f"P{i}", [rect((10, 10), pos)]) for i, pos in enumerate(points)])


def fdy_panel():
    width, height = (920, 1100)
    intro = node("Intro", [fill()], card((width, height), "福袋雨", "LUCKY BAG RAIN", [
        bag_picture("Item", "bag", (500, 500), (0, 150)),
        button("Tap", (500, 500), (0, 150), "#FFFFFF00", []),
        words("Hint", "福袋从天而降, 快点击它们!", "Lucky bags are falling: tap them!", 42,
              rect((width - 100, 110), (0, -190))),
        button("Start", (520, 150), (0, -380), ORANGE,
               [words("Label", "开 始", "START", 60, fill(), "#FFFFFF")]),
    ]))
    rain = node("Rain", [fill(), {
        "type": "RainAnime",
        "italicPostions": [f"Form/Rain/Italic/P{i}" for i in range(len(ITALIC_POINTS))],
        "downPostions": [f"Form/Rain/Down/P{i}" for i in range(len(DOWN_POINTS))],
        "timeText": "Form/Rain/Timer/Count",
        "DidLine": FALL_DISTANCE,
    }], [
        spawn_points("Italic", ITALIC_POINTS),
        spawn_points("Down", DOWN_POINTS),
        # The countdown sits level with the close button, which the two forms share.
        node("Timer", [rect((420, 130), (0, 475)), image("UI/Art/pill", INK + "CC", sliced=True)], [
            node("Count", [rect((380, 110), (0, 0)), text("20", 80, "#FFFFFF")]),
        ]),
        words("Hint", "点击福袋!", "TAP THE BAGS!", 56, rect((900, 90), (0, 345)), "#FFFFFF"),
    ], active=False)
    form = [intro, rain, close_button((width / 2 - 60, height / 2 - 75))]
    panel = {
        "type": "FDYPanel",
        "rectTransform": "#panel",
        "IsPortrait": True,
        "formTransForm": "Form",
        "backButton": "Form/Close",
        "rainAnime": "Form/Rain",
        "fdItem": "Form/Intro/Card/Item",
        "closeBtn": "Form/Close",
        "openBtn": "Form/Intro/Card/Start",
        "formBtn": "Form/Intro/Card/Tap",
        "OpenForm": "Form/Intro",
        "FDYForm": "Form/Rain",
        "closeBtnTime": 3,
    }
    return panel_root("FDYPanel", panel, form)


def fall_bag():
    return {"name": "FDBtn", "components": [rect((180, 180), (0, 0)),
                                            image("UI/LuckyBag/fall_bag", raycast=True, aspect=True),
                                            {"type": "Button"}]}


def operate_form(name, tag, starter):
    return {"name": name, "tag": tag, "components": [{"type": starter}]}


def write(path, document):
    out = ROOT / path
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(document, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    write("UI/FDPanel.json", fd_panel())
    write("UI/FDYPanel.json", fdy_panel())
    write("UI/Btn/FDBtn.json", fall_bag())
    write("UI/Operate/FD.json", operate_form("FD", "FD", "FDScene"))
    write("UI/Operate/FDY.json", operate_form("FDY", "FDY", "FDYScene"))


if __name__ == "__main__":
    main()
