"""Turns the content's TOML files into the game's built-in documents and the backend's configuration."""

from . import backend, balance, claw_machine, documents, tuning, tutorial, world
from .documents import as_progress, as_settings
from .source import ContentError, Table
from .store import Store

__all__ = ["ContentError", "generate"]

FILES = ["game", "economy", "rewards", "store", "claw_machine", "tutorial", "experiments"]


def generate(folder):
    """Every document by its key, and the backend's configuration under "backend"."""
    files = {name: Table.load(folder, f"{name}.toml") for name in FILES}
    sector_files = [Table.load(folder, f"sectors/sector_{sector_id}.toml") for sector_id in world.SECTOR_IDS]

    sectors = world.read_sectors(sector_files)
    configs = {sector.id: tuning.sector_config(files["economy"], sector.id) for sector in sectors}
    for sector in sectors:
        balance.check_sector(files["economy"], sector, configs[sector.id])
    served = backend.configuration(files, sectors, configs, Store(files["store"], sectors))
    parts = tutorial.read_parts(files["tutorial"], sectors)

    settings = documents.cached_settings(served)
    settings["ABTesting"] = tutorial.experiment_document(files["experiments"], parts)
    progress = documents.new_player(served) | world.galaxy_documents(files["game"].text("galaxy"), sectors, configs)
    progress["Tutorial"] = tutorial.tutorial_document(parts)
    [claw_settings] = served["MiniGameConfig"]["MiniGameConfigList"]
    claw = claw_machine.first_state(files["claw_machine"], claw_settings, documents.NEVER)

    output = {
        "backend": served,
        "Data/Common/Booster": documents.no_boosters(),
        "Data/MiniGame/ClawMachine/MiniGame": as_progress({"MiniGameDbo": [claw]}),
        **{f"Data/Common/{name}": as_settings(document) for name, document in settings.items()},
        **{f"Data/Common/{name}": as_progress(document) for name, document in progress.items()},
    }
    for sector in sectors:
        path = f"Data/Sectors/Sector_{sector.id}"
        for name, document in world.sector_documents(sector).items():
            output[f"{path}/{name}"] = as_progress(document)
        for kind, record in configs[sector.id].items():
            output[f"{path}/Config/{kind}Config"] = as_settings({f"{kind}ConfigDboList": [record]})

    for table in [*files.values(), *sector_files]:
        table.refuse_unread()
    return output
