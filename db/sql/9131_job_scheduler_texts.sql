/* The texts of the job scheduler's database side. */
execute procedure LNG_MESSAGE_SET('wrongfacttype', 'Невідомий вид факту роботи: лише початок (0) або завершення (1)',
    'Unknown kind of work fact: only start (0) or finish (1)');
commit;
