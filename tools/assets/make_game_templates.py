#!/usr/bin/env python3
"""Writes the gameplay templates under assets/Game/: materials, the piece and
ring-set templates, the ball, the pillar and the two data assets.

Rings are twelve 30-degree slots. A pattern names each slot from angle 0
(the tower's +X) counter-clockwise seen from above: 'S' safe piece,
'D' danger piece, '.' gap. The ball hangs over slot 3 (angle 90, towards the
camera) when the tower is unturned. Neighbouring slots of one kind become one
piece of up to three slots (90 degrees): a ring is then four or five pieces
rather than ten, and when it breaks, four or five bodies fly off instead of
ten, each a chunk of the ring. Run it again after changing a pattern:

    python3 tools/assets/make_game_templates.py

JSON has no comments, and the loader reports a field a material or data
asset does not have, so the files carry no mark of their own:
assets/GENERATED lists every one of them, and tools/check_generated.sh
fails when a checked-in copy is stale.
"""
import json
import math
import pathlib
import sys

sys.dont_write_bytecode = True  # the generated-asset check counts every file a generator leaves behind
from ball_skins import BALL_PAINT, SKINS, skin_colours

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Game"

# The fruits a level's rings can be cut from (one drawn per level): flesh,
# rind, pith line, seeds. Flesh and rind stand apart from every pale sky the
# sky tint can draw and from the glass (tests/game/core/fruit_colours_test.cpp).
FRUITS = [
    ("Orange", "#FF9F1C", "#E8590C", "#FFE2B8", "#FFF1D6"),
    ("Lemon", "#FFD000", "#E0A800", "#FFF6CC", "#FFFBE6"),
    ("Lime", "#5DBB3A", "#3C9D2F", "#E6F8CF", "#F4FCE8"),
    ("Watermelon", "#FF5D73", "#2E9E4F", "#F3FBE9", "#2B1D1D"),
    ("Kiwi", "#7DBE3A", "#7A5230", "#EEF7D8", "#2A1F14"),
    ("DragonFruit", "#D6246E", "#8E1F5C", "#FFD1E6", "#1E1B1E"),
    ("Blueberry", "#5B6CFF", "#2B2F8F", "#C9D0FF", "#E4E8FF"),
    ("Grape", "#9D4EDD", "#5A189A", "#E2C8F7", "#F1E6FB"),
]
# Danger pieces are glass: a dark smoked shell over a darker core with a bright
# streak and a hard highlight; no fruit wears these hues, and every sky is pale.
GLASS_SHELL = "#24404DD9"
GLASS_CORE = "#0E1A21"
GLASS_STREAK = "#FFFFFFF2"
# Ball skins, indexed by the shop's skin numbers, are in ball_skins.py.

# The three ring lists are tuned with the playtest (tools/playtest.sh): for
# every preset and each of its variants the win rate falls gently from tier
# to tier and levels 1-5 are won by nearly every player. What sets the curve
# is glass the ball drops onto. A player who does not look at the ring below
# before it picks a gap sees that glass only as the ball drops through the
# gap, about a third of a second before it lands: too late for any reaction,
# so it dies on about one drop in eight onto a ring with one 30-degree piece
# of glass, whatever its skill, while a player who looks ahead turns it away
# in time. So glass is rare, and each row's share of it rises slowly: one
# easy ring in sixteen has a piece (0.06 per row at levels 1-5), the pools
# from level 6 about 0.09 per row and from level 21 about 0.10 (those tiers
# have 39 and 49 rows against 24 and 29, so their rows may cost hardly more,
# or they are a cliff). Glass stands across the ring from its gaps: a player
# who turns as the ball lands sweeps what lies between the ball and the gap
# under it, and one whose turn ends short of a gap lands beside it. The
# harder lists are harder by their gaps: one slot wide, so the ball lands
# on nearly every ring and every ring wants a turn. No gap is narrower than
# a slot: the ball (16 degrees wide seen from the axis) fits with room for a
# player's aim, and the autoplayer's 12.5 degrees from every edge.
START = "SSSSSSSSS..S"
FINISH = "SSSSSSSSSSSS"
EASY = ["SSSSSSSSSS..", "SSSSS.SSSSS.", "SSS..SSSSSSS", "SS..SSSS..SS", "SSSSSS.SSS..", "S..SSSSSSSSS",
        "SSSSSSSS....", "SSSSSSSSSSS.", "SS.SS.SS.SS.", "SSSS...SSSSS", "SSSSSSS.SSS.", "SSS.SSSSSS..",
        "SSSSSSSSS...", "S.SSSSS.SSSS", "SSSSS..SSSSS", "SSSDSSSS...S"]
MEDIUM = ["SSSSDSSSSS..", "SSSSSSSSSSS.", "SSSSS.SSSSSS", "SS.SSSSS.SSS", "SSSSSSS.SSS.", "SSS.SSSSSSSS"]
HARD = ["SSSSDSSSSS.S", "SSSSSSSSSSS.", "SSSSS.SSSSSS", "SSSSSSS.SSSS", "SSSSSSSSS.SS", "SSSS.SSSSSSS",
        ".SSSSSSSSSSS", "SS.SSSSSSSSS"]

SLOT_SWEEP = 30.0
MAX_SLOTS_PER_PIECE = 3  # wider, and the convex hull's inner chord would reach past the pillar
SEGMENTS_PER_SLOT = 6


def piece_shape(slots, paint):
    return {"type": "RingPieceShape", "innerRadius": 1.0, "outerRadius": 2.5, "thickness": 0.4,
            "sweep": SLOT_SWEEP * slots, "segments": SEGMENTS_PER_SLOT * slots, "paint": paint}


def write(path, document):
    file = ROOT / (path + ".json")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(document, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def material(path, colour, shader="Lit", colours=None):
    document = {"shader": shader, "color": colour}
    if colours:
        document["colors"] = colours
    write("Materials/" + path, document)
    return "Game/Materials/" + path


# The ring's trigger volume, split over its slots: a box over the middle of
# each slot where the ball lands (narrower than the slot, so a ball dropping
# through a neighbouring gap does not touch it). The boxes sit on the piece
# itself rather than on children, which would double the tower's objects.
def slot_zones(slots):
    zones = []
    for j in range(slots):
        angle = math.radians((j - (slots - 1) / 2) * SLOT_SWEEP)
        centre = [round(1.75 * math.cos(angle), 4), 0.5, round(-1.75 * math.sin(angle), 4) + 0.0]
        zones.append({"type": "BoxCollider", "isTrigger": True, "size": [1.3, 0.6, 0.6], "center": centre})
    return zones + [{"type": "PieceTriggerZone"}]


def piece_name(kind, slots):
    return kind if slots == 1 else f"{kind}{slots}"


def piece_templates():
    for slots in range(1, MAX_SLOTS_PER_PIECE + 1):
        write("Pieces/" + piece_name("Safe", slots), {"name": "Piece", "tag": "Ground", "components": [
            piece_shape(slots, "Slice"),
            {"type": "MeshRenderer", "material": "Game/Materials/Fruits/" + FRUITS[0][0]},
            {"type": "MeshCollider"},
            {"type": "Piece", "_data": "Game/GameData"}] + slot_zones(slots)})
        write("Pieces/" + piece_name("Danger", slots), {"name": "Danger", "components": [
            piece_shape(slots, "Glass"),
            {"type": "MeshRenderer", "material": "Game/Materials/Danger"},
            {"type": "MeshCollider"},
            {"type": "Obstacle"}] + slot_zones(slots)})
        write("Pieces/" + piece_name("Finish", slots), {"name": "FinishPiece", "components": [
            piece_shape(slots, "Plain"),
            {"type": "MeshRenderer", "material": "Game/Materials/Finish"},
            {"type": "MeshCollider"}]})


# Runs of one kind, cut into pieces of at most MAX_SLOTS_PER_PIECE slots:
# (kind, first slot, slot count). Runs do not wrap past slot 11.
def pieces_of(pattern):
    pieces, i = [], 0
    while i < len(pattern):
        kind = pattern[i]
        run = 1
        while i + run < len(pattern) and pattern[i + run] == kind and run < MAX_SLOTS_PER_PIECE:
            run += 1
        if kind != ".":
            pieces.append((kind, i, run))
        i += run
    return pieces


def ring_children(pattern, safe="Safe"):
    assert len(pattern) == 12 and "." in pattern or pattern == FINISH, pattern
    kinds = {"S": safe, "D": "Danger"}
    return [{"template": "Game/Pieces/" + piece_name(kinds[kind], slots), "name": f"Slot{first}",
             "rotation": [0, (first + (slots - 1) / 2) * SLOT_SWEEP, 0]}
            for kind, first, slots in pieces_of(pattern)]


def ring(path, pattern):
    # The trigger volume is the zones over the pieces: every descent of the
    # ball onto the ring enters one, a clean drop through a gap none.
    write(path, {"name": path.split("/")[-1], "components": [
        {"type": "GroundSet", "_forcePower": [5.0, -2.0, 0.0], "_torquePower": [1.0, 0.0, 0.0],
         "_destroyCountdown": 2.0, "_breakBurst": "Game/JuiceBurst"}],
        "children": ring_children(pattern)})
    return "Game/" + path


def main():
    fruits = [material("Fruits/" + name, flesh, colours={
        "_Accent1": rind, "_Accent2": pith, "_Accent3": seed})
        for name, flesh, rind, pith, seed in FRUITS]
    material("Danger", GLASS_SHELL, colours={"_Accent1": GLASS_CORE, "_Accent2": GLASS_STREAK, "_Gloss": "#FFFFFFE6"})
    material("Finish", "#FFF8EC", colours={"_Gloss": "#FFFFFF4D"})
    material("Pillar", "#F5EFE6")
    skins = [material(f"Skin{i}", skin[1], colours=skin_colours(skin)) for i, skin in enumerate(SKINS)]
    material("Splat", "#FFFFFF", shader="Sprite")
    material("Particles", "#FFFFFF", shader="Particle")
    material("PowerFlame", "#FFB347", shader="Particle")
    material("PowerGlow", "#FFF3C4", shader="Sprite")
    material("Trail", "#FFFFFF", shader="Unlit")
    material("Sky", "#FFFFFF", shader="SkyGradient", colours={"_Top": "#E0F4FF", "_Bottom": "#A8D8F0"})

    write("GameData", {"type": "GameData", "_selectedMaterial": fruits[0], "_materialList": fruits})
    piece_templates()
    lists = {name: [ring(f"Rings/{name.capitalize()}{i + 1}", p) for i, p in enumerate(patterns)]
             for name, patterns in (("easy", EASY), ("medium", MEDIUM), ("hard", HARD))}
    write("ObstacleVariantData", {"type": "ObstacleVariantData", "_obstacleEasyList": lists["easy"],
                                  "_obstacleMediumList": lists["medium"], "_obstacleHardList": lists["hard"]})
    ring("Rings/Start", START)
    write("Rings/Finish", {"name": "Finish", "components": [
        {"type": "FinishSet"},
        {"type": "BoxCollider", "isTrigger": True, "size": [5.0, 1.0, 5.0], "center": [0.0, 0.7, 0.0]}],
        "children": ring_children(FINISH, safe="Finish")})

    # The column: the tower scales the root to its height; the mesh is a
    # cylinder two units tall, slimmer than the rings' inner edge.
    write("Pillar", {"name": "Pillar", "children": [
        {"name": "Column", "scale": [0.9, 1.0, 0.9],
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "material": "Game/Materials/Pillar"}]}]})

    # The ball puts a splat 0.18 above the piece's own height, inside the
    # piece (its top face is at 0.2): the sprite is drawn lifted onto the face.
    write("Splat", {"name": "Splat", "rotation": [90, 0, 0], "components": [
        {"type": "SpriteRenderer", "size": [0.7, 0.7], "lift": 0.035, "material": "Game/Materials/Splat"}]})

    # Juice drops of a breaking ring; the ring gives them its fruit's colour.
    write("JuiceBurst", {"name": "JuiceBurst", "components": [
        {"type": "ParticleSystem", "burstCount": 28, "speed": 5.0, "lifetime": 0.7, "size": 0.2, "gravity": 12.0,
         "emissionRate": 0.0, "seed": 7, "material": "Game/Materials/Particles"}]})

    # Ball: radius 0.25 (unit-diameter sphere at scale 0.5), moving only
    # vertically; the collider is the sphere drawn at rest, and keeps that
    # size while the ball's squash and stretch change its scale. A bounce of
    # 6 units/s peaks 1.8 above the landing, below the next row up (rows are 3 apart);
    # power mode starts at a fall speed of 14, reached after about 10 units
    # of free fall: three rows without landing. In power mode the ribbon
    # trail gives way to a wider stream in the ball's colour with a hot core
    # and a glow behind the ball. The ball has no friction: locked to its
    # line, it cannot give way to a face pressed against its side, and the
    # solver's push there grows without bound, so any friction at all grips
    # it to the face.
    write("Ball", {"name": "Ball", "tag": "Player", "scale": [0.5, 0.5, 0.5], "components": [
        {"type": "MeshRenderer", "mesh": BALL_PAINT, "material": skins[0]},
        {"type": "SphereCollider", "radius": 0.25, "followScale": False},
        {"type": "RigidBody", "mass": 1.0, "friction": 0.0, "freezePositionX": True, "freezePositionZ": True,
         "freezeRotationX": True, "freezeRotationY": True, "freezeRotationZ": True},
        {"type": "Ball", "_bouncePower": 6.0, "_minVelocityPower": 14.0, "_splatDuration": 2.0,
         "_splat": "Game/Splat", "_splatEffect": "BounceFX", "_deathEffect": "DeathFX", "_trailFX": "PowerTrail",
         "_trail": "Trail"}],
        "children": [
            {"name": "BounceFX", "components": [
                {"type": "ParticleSystem", "burstCount": 10, "speed": 2.5, "lifetime": 0.35, "size": 0.12,
                 "gravity": 6.0, "emissionRate": 0.0, "material": "Game/Materials/Particles"}]},
            # The ball bursting on the glass: drops of its colour thrown up
            # and out, falling back within the death's half second.
            {"name": "DeathFX", "components": [
                {"type": "ParticleSystem", "burstCount": 36, "speed": 6.5, "lifetime": 0.45, "size": 0.28,
                 "gravity": 16.0, "spreadAngle": 110.0, "emissionRate": 0.0, "seed": 5,
                 "material": "Game/Materials/Particles"}]},
            {"name": "PowerTrail", "active": False, "components": [
                {"type": "ParticleSystem", "burstCount": 0, "emissionRate": 90.0, "speed": 0.6, "lifetime": 0.45,
                 "size": 0.62, "material": "Game/Materials/Particles"}],
             "children": [
                 {"name": "Flame", "components": [
                     {"type": "ParticleSystem", "burstCount": 0, "emissionRate": 70.0, "speed": 0.4,
                      "lifetime": 0.3, "size": 0.32, "seed": 3, "material": "Game/Materials/PowerFlame"}]},
                 {"name": "Glow", "position": [0.0, 0.0, 0.3], "rotation": [30, 0, 0], "components": [
                     {"type": "SpriteRenderer", "size": [2.6, 2.6], "color": [1.0, 1.0, 1.0, 0.6],
                      "material": "Game/Materials/PowerGlow"}]}]},
            {"name": "Trail", "components": [
                {"type": "TrailRenderer", "time": 0.3, "width": 0.3, "headAlpha": 0.6,
                 "material": "Game/Materials/Trail"}]}]})


if __name__ == "__main__":
    main()
