/* The About box and the scale export window in the users' languages: the box's caption,
   version line and description, the export window's caption, labels, buttons, group
   kinds and column titles. */
execute procedure LNG_MESSAGE_SET('abouttitle', 'Про програму', 'About');
execute procedure LNG_MESSAGE_SET('aboutversion', 'Версія', 'Version');
execute procedure LNG_MESSAGE_SET('aboutdescription', 'Каса і бек-офіс', 'Point of sale and back office');
execute procedure LNG_MESSAGE_SET('scalesbypricelist', 'Прайс-лист', 'Price list');
execute procedure LNG_MESSAGE_SET('scalesbygoods', 'Товари', 'Goods');
execute procedure LNG_MESSAGE_SET('scalescolplu', 'PLU', 'PLU');
execute procedure LNG_MESSAGE_SET('scalescolarticle', 'Артикул', 'Article');
execute procedure LNG_MESSAGE_SET('scalescolgoods', 'Товар', 'Goods');
execute procedure LNG_MESSAGE_SET('scalescolprice', 'Ціна', 'Price');

execute procedure LNG_TEXT_SET('fScalesExim', 'fScalesExim', 'Вивантаження у ваги', 'Export into scales');
execute procedure LNG_TEXT_SET('fScalesExim', 'lScales', 'Ваги', 'Scales');
execute procedure LNG_TEXT_SET('fScalesExim', 'lFilter', 'Фільтр', 'Filter');
execute procedure LNG_TEXT_SET('fScalesExim', 'btMarkStart', 'Позначити з', 'Mark Start');
execute procedure LNG_TEXT_SET('fScalesExim', 'btMarkStop', 'Позначити по', 'Mark Stop');
execute procedure LNG_TEXT_SET('fScalesExim', 'btFillPLU', 'Заповнити PLU', 'Fill PLU');
execute procedure LNG_TEXT_SET('fScalesExim', 'btFillPluByArticle', 'PLU за артикулом', 'Fill PLU by article');
execute procedure LNG_TEXT_SET('fScalesExim', 'btFreePLU', 'Звільнити PLU', 'Free PLU');
commit;
