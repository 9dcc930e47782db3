#!/usr/bin/env python3
"""Writes the gameplay templates under assets/Game/: materials, the piece and
ring-set templates, the ball, the pillar and the two data assets.

Rings are twelve 30-degree slots. A pattern names each slot from angle 0
(the tower's +X) counter-clockwise seen from above: 'S' safe piece,
'D' danger piece, '.' gap. The ball hangs over slot 3 (angle 90, towards the
camera) when the tower is unturned. Run it again after changing a pattern:

    python3 tools/assets/make_game_templates.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Game"

# Level colours: bright, and none of them close to the danger red.
SAFE_COLOURS = ["#FFC93C", "#2EC4B6", "#9B5DE5", "#FF9F1C", "#5BC85B", "#3A86FF"]
DANGER_COLOUR = "#B00020"
# Ball skins, indexed by the shop's skin numbers.
SKIN_COLOURS = ["#FF4D6D", "#FFFFFF", "#FFD60A", "#00B4D8", "#8338EC", "#06D6A0"]

START = "SSSSSSSSS..S"
FINISH = "SSSSSSSSSSSS"
EASY = ["SSSSSSSSSS..", "SSSSS.SSSSS.", "SSSSSSSS...S", "SSS..SSSSSSS", "SS..SSSS..SS", "SSSSSS.SSS.."]
MEDIUM = ["SSSSDSSSSS..", "SSDSSSS.SSDS", "SSSSSS..DDSS", "SDSSSSSSS..S", "SSS.SSSDSSS.", "DSSSSS..SSSD"]
HARD = ["SDSSDSSSDSS.", "DDSSSSDDSS.S", "SSDDDSSS.SSD", "DSDSDSSSSS.S", "SSSDDDDSSS.S", "DSSSDSSS.DSS"]

PIECE_SHAPE = {"type": "RingPieceShape", "innerRadius": 1.0, "outerRadius": 2.5, "thickness": 0.4,
               "sweep": 30.0, "segments": 6}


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


# The ring's trigger volume, split over its pieces: a box over the middle of
# each piece where the ball lands (narrower than the piece, so a ball
# dropping through a neighbouring gap does not touch it). It sits on the
# piece itself rather than on a child, which would double the tower's objects.
PIECE_ZONE = [{"type": "BoxCollider", "isTrigger": True, "size": [1.3, 0.6, 0.6], "center": [1.75, 0.5, 0.0]},
              {"type": "PieceTriggerZone"}]


def piece_templates():
    write("Pieces/Safe", {"name": "Piece", "tag": "Ground", "components": [
        PIECE_SHAPE,
        {"type": "MeshRenderer", "material": "Game/Materials/Safe0"},
        {"type": "MeshCollider"},
        {"type": "Piece", "_data": "Game/GameData"}] + PIECE_ZONE})
    write("Pieces/Danger", {"name": "Danger", "components": [
        PIECE_SHAPE,
        {"type": "MeshRenderer", "material": "Game/Materials/Danger"},
        {"type": "MeshCollider"},
        {"type": "Obstacle"}] + PIECE_ZONE})
    write("Pieces/Finish", {"name": "FinishPiece", "components": [
        PIECE_SHAPE,
        {"type": "MeshRenderer", "material": "Game/Materials/Finish"},
        {"type": "MeshCollider"}]})


def ring_children(pattern, safe="Game/Pieces/Safe"):
    assert len(pattern) == 12 and "." in pattern or pattern == FINISH, pattern
    kinds = {"S": safe, "D": "Game/Pieces/Danger"}
    return [{"template": kinds[slot], "name": f"Slot{i}", "rotation": [0, i * 30, 0]}
            for i, slot in enumerate(pattern) if slot != "."]


def ring(path, pattern):
    # The trigger volume is the zones over the pieces: every descent of the
    # ball onto the ring enters one, a clean drop through a gap none.
    write(path, {"name": path.split("/")[-1], "components": [
        {"type": "GroundSet", "_forcePower": [5.0, -2.0, 0.0], "_torquePower": [1.0, 0.0, 0.0],
         "_destroyCountdown": 2.0}],
        "children": ring_children(pattern)})
    return "Game/" + path


def main():
    safe = [material(f"Safe{i}", c) for i, c in enumerate(SAFE_COLOURS)]
    material("Danger", DANGER_COLOUR)
    material("Finish", "#F4F4F4")
    material("Pillar", "#FAF3E0")
    skins = [material(f"Skin{i}", c) for i, c in enumerate(SKIN_COLOURS)]
    material("Splat", "#FFFFFF", shader="Sprite")
    material("Particles", "#FFFFFF", shader="Particle")
    material("Trail", "#FFFFFF", shader="Unlit")
    material("Sky", "#FFFFFF", shader="SkyGradient", colours={"_Top": "#E0F4FF", "_Bottom": "#A8D8F0"})

    write("GameData", {"type": "GameData", "_selectedMaterial": safe[0], "_materialList": safe})
    piece_templates()
    lists = {name: [ring(f"Rings/{name.capitalize()}{i + 1}", p) for i, p in enumerate(patterns)]
             for name, patterns in (("easy", EASY), ("medium", MEDIUM), ("hard", HARD))}
    write("ObstacleVariantData", {"type": "ObstacleVariantData", "_obstacleEasyList": lists["easy"],
                                  "_obstacleMediumList": lists["medium"], "_obstacleHardList": lists["hard"]})
    ring("Rings/Start", START)
    write("Rings/Finish", {"name": "Finish", "components": [
        {"type": "FinishSet"},
        {"type": "BoxCollider", "isTrigger": True, "size": [5.0, 1.0, 5.0], "center": [0.0, 0.7, 0.0]}],
        "children": ring_children(FINISH, safe="Game/Pieces/Finish")})

    # The column: the tower scales the root to its height; the mesh is a
    # cylinder two units tall, slimmer than the rings' inner edge.
    write("Pillar", {"name": "Pillar", "children": [
        {"name": "Column", "scale": [0.9, 1.0, 0.9],
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "material": "Game/Materials/Pillar"}]}]})

    write("Splat", {"name": "Splat", "rotation": [90, 0, 0], "components": [
        {"type": "SpriteRenderer", "size": [0.55, 0.55], "material": "Game/Materials/Splat"}]})

    # Ball: radius 0.25 (unit-diameter sphere at scale 0.5), moving only
    # vertically. A bounce of 6 units/s peaks 1.8 above the landing, below the
    # next row up (rows are 3 apart); power mode starts at a fall speed of 14,
    # reached after about 10 units of free fall: three rows without landing.
    write("Ball", {"name": "Ball", "tag": "Player", "scale": [0.5, 0.5, 0.5], "components": [
        {"type": "MeshRenderer", "mesh": "Sphere", "material": skins[0]},
        {"type": "SphereCollider", "radius": 0.5},
        {"type": "RigidBody", "mass": 1.0, "freezePositionX": True, "freezePositionZ": True,
         "freezeRotationX": True, "freezeRotationY": True, "freezeRotationZ": True},
        {"type": "Ball", "_bouncePower": 6.0, "_minVelocityPower": 14.0, "_splatDuration": 2.0,
         "_splat": "Game/Splat", "_splatEffect": "BounceFX", "_trailFX": "PowerTrail", "_trail": "Trail"}],
        "children": [
            {"name": "BounceFX", "components": [
                {"type": "ParticleSystem", "burstCount": 10, "speed": 2.5, "lifetime": 0.35, "size": 0.12,
                 "gravity": 6.0, "emissionRate": 0.0, "material": "Game/Materials/Particles"}]},
            {"name": "PowerTrail", "active": False, "components": [
                {"type": "ParticleSystem", "burstCount": 0, "emissionRate": 80.0, "speed": 0.6, "lifetime": 0.4,
                 "size": 0.3, "material": "Game/Materials/Particles"}]},
            {"name": "Trail", "components": [
                {"type": "TrailRenderer", "time": 0.25, "width": 0.35, "material": "Game/Materials/Trail"}]}]})


if __name__ == "__main__":
    main()
