#!/usr/bin/env python3
"""Writes the lucky wheel panel's template, assets/UI/TurnPanel.json.

One card under an orange header with a close button; on it the wheel
(UI/Wheel/wheel, the object that turns), the pointer standing still above
it, and two buttons: one spin for coins (with its price "X500" on a pill)
and five spins for a video.

Each of the wheel's eight sectors carries its prize as children of the
wheel, so they turn with it: the coin or brawn icon and the amount, set on
the sector's middle line and turned to read from the centre outwards.
Sector n is centred 45 x (n - 1) degrees clockwise from the top, so the
wheel at rest at 45 x (n - 1) degrees (anticlockwise) has it under the
pointer. The amounts are the panel's prize table
(tests/game/panels/wheel/turn_panel_test.cpp compares them).

    python3 tools/assets/make_turn_panel.py

assets/GENERATED lists the file; tools/check_generated.sh fails when the
checked-in copy is stale.
"""
import json
import math
import pathlib
import sys

# The node builders every panel template shares; no bytecode beside the
# generators (check_generated.sh counts every file a generator writes).
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from panel_nodes import button, fill, image, label, localised, node, rect, text  # noqa: E402

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "UI" / "TurnPanel.json"

# (icon, amount) of sectors 1..8.
PRIZES = [
    ("UI/Icons/coin", 100),
    ("UI/Icons/brawn", 1),
    ("UI/Icons/coin", 200),
    ("UI/Icons/brawn", 2),
    ("UI/Icons/coin", 300),
    ("UI/Icons/brawn", 3),
    ("UI/Icons/coin", 400),
    ("UI/Icons/brawn", 4),
]
DRAW_PRICE = 500

ORANGE = "#FF8A3D"
BLUE = "#3D8BFF"
RED = "#F0474B"
INK = "#2B2D42"
GREY_TEXT = "#8A8FA3"

CARD_SIZE = (1000, 1500)
HEADER_Y = 675
WHEEL_SIZE = 800
WHEEL_Y = 130
PRIZE_RADIUS = 235  # of the prize's middle from the wheel's centre, at the 800 size


def sector(number, icon, amount):
    """Sector `number`'s prize, on its middle line, reading outwards."""
    clockwise = 45 * (number - 1)
    angle = math.radians(clockwise)
    pos = (round(PRIZE_RADIUS * math.sin(angle), 2), round(PRIZE_RADIUS * math.cos(angle), 2))
    on_blue = icon.endswith("brawn")
    return node(
        f"Sector{number}",
        [rect((170, 230), pos)],
        [
            node("Icon", [rect((96, 96), (0, 50)), image(icon, aspect=True)]),
            node("Amount", [rect((170, 80), (0, -48)), text(str(amount), 56, "#FFFFFF" if on_blue else INK)]),
        ],
        # Anticlockwise degrees about z: the sector's own angle is clockwise.
        rotation=[0, 0, -clockwise],
    )


def wheel():
    return node(
        "Wheel",
        [rect((WHEEL_SIZE, WHEEL_SIZE), (0, WHEEL_Y)), image("UI/Wheel/wheel")],
        [sector(n, icon, amount) for n, (icon, amount) in enumerate(PRIZES, 1)],
    )


def coin_button():
    price_pill = node(
        "Price",
        [rect((200, 70), (0, -100)), image("UI/Art/pill", "#FFF1C9", sliced=True)],
        [
            node("Coin", [rect((52, 52), (-58, 0)), image("UI/Icons/coin", aspect=True)]),
            node("Text", [rect((130, 64), (28, 0)), text(f"X{DRAW_PRICE}", 40)]),
        ],
    )
    return button("CoinDraw", (400, 130), (-220, -470), ORANGE, [label("抽奖", "SPIN", 52), price_pill])


def ad_button():
    return button(
        "AdDraw",
        (400, 130),
        (220, -470),
        BLUE,
        [
            node("Icon", [rect((60, 60), (-140, 4)), image("UI/Icons/video", aspect=True)]),
            label("免费5次", "5 FREE SPINS", 44, place=rect((300, 120), (36, 0))),
        ],
    )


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
                [label("幸运转盘", "LUCKY WHEEL", 64)],
            ),
            wheel(),
            node("Pointer", [rect((120, 160), (0, WHEEL_Y + WHEEL_SIZE / 2 - 10)), image("UI/Wheel/pointer")]),
            coin_button(),
            ad_button(),
            node(
                "Hint",
                [
                    rect((card_w - 100, 60), (0, -card_h / 2 + 60)),
                    text("Watch a video for five spins", 34, GREY_TEXT),
                    localised("观看视频 免费转5次", "Watch a video for five spins"),
                ],
            ),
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
        "name": "TurnPanel",
        "id": "panel",
        "components": [
            fill(),
            image(None, "#0B1026B8", raycast=True),
            {
                "type": "TurnPanel",
                "rectTransform": "#panel",
                "IsPortrait": True,
                "formTransForm": "Form",
                "backButton": "Form/Close",
                "turnTable": "Form/Wheel",
                "adDrawBtn": "Form/AdDraw",
                "coinDrawBtn": "Form/CoinDraw",
                "closeBtn": "Form/Close",
                "price": "Form/CoinDraw/Price/Text",
                "drawPrice": DRAW_PRICE,
            },
        ],
        "children": [form],
    }


def main():
    OUT.write_text(json.dumps(panel(), indent=1, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    main()
