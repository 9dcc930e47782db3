"""Node builders shared by the panel template generators.

Each returns the JSON of one scene object or component as the template
loader reads it; the generators compose them into whole panels.
"""

INK = "#2B2D42"


def rect(size, pos, anchor=(0.5, 0.5)):
    return {
        "type": "RectTransform",
        "anchorMin": list(anchor),
        "anchorMax": list(anchor),
        "pivot": [0.5, 0.5],
        "sizeDelta": list(size),
        "anchoredPosition": list(pos),
    }


def fill():
    return {
        "type": "RectTransform",
        "anchorMin": [0, 0],
        "anchorMax": [1, 1],
        "pivot": [0.5, 0.5],
        "sizeDelta": [0, 0],
        "anchoredPosition": [0.0, 0.0],
    }


def image(sprite, color="#FFFFFF", sliced=False, raycast=False, aspect=False):
    component = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        component["sprite"] = sprite
    if sliced:
        component["imageType"] = "Sliced"
    if aspect:
        component["preserveAspect"] = True
    return component


def text(value, size, color=INK, alignment="MiddleCenter"):
    return {
        "type": "Text",
        "text": value,
        "fontSize": size,
        "color": color,
        "alignment": alignment,
        "raycastTarget": False,
    }


def localised(chinese, english):
    return {"type": "LanguageTextComponent", "ChineseText": chinese, "EnglishText": english}


def node(name, components, children=None, active=True, rotation=None):
    result = {"name": name}
    if not active:
        result["active"] = False
    if rotation is not None:
        result["rotation"] = rotation
    result["components"] = components
    if children:
        result["children"] = children
    return result


def label(chinese, english, size, color="#FFFFFF", place=None):
    return node("Label", [place or fill(), text(english, size, color), localised(chinese, english)])


def button(name, size, pos, color, children, calls=None):
    clicks = {"type": "Button"}
    if calls:
        clicks["onClickCalls"] = calls
    return node(name, [rect(size, pos), image("UI/Art/button", color, sliced=True, raycast=True), clicks], children)
