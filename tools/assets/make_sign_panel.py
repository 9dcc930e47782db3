#!/usr/bin/env python3
"""Writes the daily sign-in panel's template, assets/UI/SignPanel.json.

Seven day cards, three to a row and the seventh twice as wide, on one card
under an orange header with a close button. Every day card has the same
children in the same order, because the panel switches them by position:

    0 Title    "第N天" / "DAY N"
    1 Coin     the coin picture
    2 Amount   the day's coins
    3 MakeUp   the make-up button: calls SignPanel.BuSign(N)
    4 Sign     the current day's look and its sign button: calls SignPanel.Sign(N)
    5 Signed   the signed look: a fading shade, a green tick, "已签到" / "SIGNED"

The template starts every day in the make-up look; the panel shows each
day's real state on its first frame. The coins shown are the panel's
reward table (tests/game/signin/sign_panel_test.cpp compares them).

    python3 tools/assets/make_sign_panel.py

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

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "UI" / "SignPanel.json"

REWARDS = [200, 400, 600, 700, 900, 1000, 5000]

ORANGE = "#FF8A3D"
GREEN = "#27C26C"
BLUE = "#3D8BFF"
RED = "#F0474B"
GREY_TEXT = "#8A8FA3"
DAY_CARD = "#F1F3F7"
BIG_DAY_CARD = "#FFF1C9"

CARD_SIZE = (1000, 1420)
HEADER_Y = 635
SMALL_DAY = (290, 330)
BIG_DAY = (910, 360)
COLUMNS = [-310, 0, 310]
ROWS = [310, -40]
BIG_DAY_Y = -405


def call(operation, day):
    return [{"object": "#panel", "component": "SignPanel", "operation": operation, "argument": day}]


def day_card(day, size, pos, big):
    """One day object; `big` lays the seventh out in a row instead of a column."""
    width, height = size
    if big:
        title_pos, title_size = (0, height / 2 - 50), (width - 40, 60)
        coin_pos, coin_size = (-280, -20), 170
        amount_pos, amount_size, amount_font = (-40, -20), (300, 110), 84
        control_pos, control_size = (260, -20), (300, 104)
    else:
        title_pos, title_size = (0, height / 2 - 40), (width - 30, 56)
        coin_pos, coin_size = (0, 45), 104
        amount_pos, amount_size, amount_font = (0, -32), (width - 30, 64), 54
        control_pos, control_size = (0, -112), (width - 40, 88)
    icon_x = control_pos[0] - control_size[0] / 2 + 40
    label_place = rect((control_size[0] - 76, control_size[1]), (34, 0))
    make_up = button(
        "MakeUp",
        control_size,
        control_pos,
        BLUE,
        [
            node("Icon", [rect((52, 52), (icon_x - control_pos[0], 4)), image("UI/Icons/video", aspect=True)]),
            label("补签", "MAKE UP", 34, place=label_place),
        ],
        call("BuSign", day),
    )
    sign = node(
        "Sign",
        [fill()],
        [
            node("Today", [fill(), image("UI/Art/card", ORANGE + "2E", sliced=True)]),
            button("Button", control_size, control_pos, ORANGE, [label("签到", "SIGN", 44)], call("Sign", day)),
        ],
        active=False,
    )
    signed = node(
        "Signed",
        [fill()],
        [
            node("Shade", [fill(), image("UI/Art/card", "#FFFFFF99", sliced=True)]),
            node(
                "Disc",
                [rect((coin_size, coin_size), coin_pos), image("UI/Art/disc", GREEN)],
                [node("Tick", [rect((round(coin_size * 0.7),) * 2, (0, 0)), image("UI/Icons/check")])],
            ),
            label("已签到", "SIGNED", 40, GREEN, rect(control_size, control_pos)),
        ],
        active=False,
    )
    return node(
        f"Day{day}",
        [rect(size, pos), image("UI/Art/card", BIG_DAY_CARD if big else DAY_CARD, sliced=True)],
        [
            node("Title", [rect(title_size, title_pos), text(f"DAY {day}", 40), localised(f"第{day}天", f"DAY {day}")]),
            node("Coin", [rect((coin_size, coin_size), coin_pos), image("UI/Icons/coin", aspect=True)]),
            node("Amount", [rect(amount_size, amount_pos), text(str(REWARDS[day - 1]), amount_font)]),
            make_up,
            sign,
            signed,
        ],
    )


def days():
    cards = []
    for index in range(6):
        pos = (COLUMNS[index % 3], ROWS[index // 3])
        cards.append(day_card(index + 1, SMALL_DAY, pos, big=False))
    cards.append(day_card(7, BIG_DAY, (0, BIG_DAY_Y), big=True))
    return cards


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
                [label("每日签到", "DAILY SIGN-IN", 64)],
            ),
            node(
                "Subtitle",
                [
                    rect((card_w - 100, 60), (0, HEADER_Y - 115)),
                    text("Sign in every day for coins", 38, GREY_TEXT),
                    localised("每天签到 领取金币", "Sign in every day for coins"),
                ],
            ),
            node("Days", [rect((card_w, card_h), (0, 0))], days()),
            node(
                "Hint",
                [
                    rect((card_w - 100, 60), (0, -card_h / 2 + 70)),
                    text("Missed a day? Watch a video to make it up", 34, GREY_TEXT),
                    localised("错过的日子 观看视频即可补签", "Missed a day? Watch a video to make it up"),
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
        "name": "SignPanel",
        "id": "panel",
        "components": [
            fill(),
            image(None, "#0B1026B8", raycast=True),
            {
                "type": "SignPanel",
                "rectTransform": "#panel",
                "IsPortrait": True,
                "formTransForm": "Form",
                "backButton": "Form/Close",
                "closeBtn": "Form/Close",
                "checkInButtons": [f"Form/Days/Day{day}" for day in range(1, 8)],
            },
        ],
        "children": [form],
    }


def main():
    OUT.write_text(json.dumps(panel(), indent=1, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    main()
