/* The visit desk's pack button before a pack is chosen. */
execute procedure LNG_TEXT_SET('fFT_PACK', 'bbStopStartPack', 'Зупинити / відновити', 'Stop / start the pack');
commit;
