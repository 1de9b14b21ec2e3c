from sector import sector_sprites


def sprites():
    return sector_sprites(1)
